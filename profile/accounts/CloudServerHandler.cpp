#include "profile/accounts/CloudServerHandler.h"

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Network.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

/// A lock that changes hands this soon was taken by two devices at once, so neither is thrown out.
constexpr double kLockRaceSeconds = 2;
constexpr double kCloudRetrySeconds = 2;
/// How soon progress reaches the cloud, so that another device which takes the account over has it.
constexpr double kUploadCheckSeconds = 1;

}  // namespace

void CloudServerHandler::InitializeCloud() {
    auth().AddStateListener(this, [this] { AuthStateChanged(); });
}

void CloudServerHandler::OnDestroy() {
    auth().RemoveStateListener(this);
    StopWatchingAccount();
}

QString CloudServerHandler::UserId() const {
    return auth().CurrentUser() ? auth().CurrentUser()->id : ProfileHandler::StoredUserId();
}

Routine CloudServerHandler::CheckLogin() {
    AWAIT(NextFrame());
    SetIsAuthenticated(auth().CurrentUser().has_value());
}

void CloudServerHandler::AuthStateChanged() {
    const bool signedIn = auth().CurrentUser().has_value();
    if (!IsAuthenticated() && !signedIn) OnPlayerDataLoaded();
    SetIsAuthenticated(signedIn);
    Log::Info(QString("Authenticated Changed: ") + (signedIn ? "True" : "False"));

    StopWatchingAccount();
    if (signedIn) {
        auth().Reload();
        deviceListener = db().Listen(LockDocument(), this,
                                     std::bind_front(&CloudServerHandler::DeviceChanged, this));
    }
    if (!signedIn) MultiplayerDataController::Instance->ConnectToServer(true);

    CloudPublicRoomHandler::Instance->OnAuthenticationChanged(signedIn);
}

void CloudServerHandler::StopWatchingAccount() {
    hasDeviceChecked = false;
    deviceListener.reset();
    locking_.Stop();
    fetching_.Stop();
}

void CloudServerHandler::DeviceChanged(const DocumentSnapshot& snapshot) {
    if (!IsAuthenticated()) return;
    locking_.Stop();
    if (!snapshot.exists) {
        locking_ = StartRoutine(BringUnderLock());
        return;
    }
    if (JsonReader(snapshot.data).Text("D") != DeviceId()) return OtherDeviceHoldsLock();

    hasDeviceChecked = true;
    deviceCheckInTime = Time::Real();
    // Also a device that holds the account's data reads first: its record of the last upload may
    // be older than the upload, as a full disk leaves it, and another device may have written
    // since.
    ProfileHandler::Instance->MarkCurrentDataAsSynced();
    FetchProfile();
}

void CloudServerHandler::OtherDeviceHoldsLock() {
    ProfileHandler* profiles = ProfileHandler::Instance;
    if (hasDeviceChecked && Time::Real() - deviceCheckInTime > kLockRaceSeconds) {
        // Data that never became this account's has no copy on the other device, so it stays.
        const bool holdsThisAccount = ProfileHandler::StoredUserId() == UserId();
        SignOut({}, false);
        profiles->StartRoutine(profiles->ForcedLogout(holdsThisAccount));
        return;
    }
    fetching_.Stop();
    profiles->MarkDataAsOutdated();
    if (!prompting_.IsRunning()) {
        prompting_ = profiles->StartRoutine(profiles->DifferentDeviceLinked());
    }
}

/// An account without a lock is usually new, but one that has a cloud copy must keep it.
Routine CloudServerHandler::BringUnderLock() {
    AWAIT(UntilOwn([this] { return !isUploading_; }));
    DocumentSnapshot copy;
    AWAIT(ReadUserDocument(copy));
    if (!copy.exists) {
        const RoutineHandle upload = StartRoutine(UploadAsFirstCopy(copy.version));
        AWAIT(upload);
    }
    // The lock's snapshot then fetches a copy that exists, and decides as on any confirmation.
    AWAIT(UpdateDeviceStatusOnDatabase(false));
}

void CloudServerHandler::ForceLoginThisDevice() {
    if (!IsAuthenticated()) return;
    locking_.Stop();
    locking_ = StartRoutine(UpdateDeviceStatusOnDatabase(true));
}

/// The write's own snapshot confirms the device, and fetches when the data here is outdated.
Routine CloudServerHandler::UpdateDeviceStatusOnDatabase(bool fetchAfterwards) {
    if (fetchAfterwards) ProfileHandler::Instance->MarkDataAsOutdated();
    const Json lock{{"D", DeviceId()}};
    for (;;) {
        const auto writing = db().Merge(LockDocument(), lock);
        AWAIT(writing);
        if (writing.Result().Ok()) co_return;
        AWAIT(RealSeconds(kCloudRetrySeconds));
    }
}

Routine CloudServerHandler::ReadUserDocument(DocumentSnapshot& snapshot) {
    for (;;) {
        const auto reading = db().Get(UserDocument());
        AWAIT(reading);
        snapshot = reading.Result().value;
        if (reading.Result().Ok()) co_return;
        AWAIT(RealSeconds(kCloudRetrySeconds));
    }
}

void CloudServerHandler::FetchProfile() {
    if (!IsAuthenticated() || HasDataConflict() || fetching_.IsRunning()) return;
    fetching_ = StartRoutine(FetchDatabase());
}

Routine CloudServerHandler::FetchDatabase() {
    ProfileHandler* profiles = ProfileHandler::Instance;
    // A write on its way would change the copy under the decision.
    // The upload in flight ends by its own request limit.
    AWAIT(UntilOwn([this] { return !isUploading_; }));
    DocumentSnapshot copy;
    AWAIT(ReadUserDocument(copy));
    if (copy.exists) {
        profiles->SetSyncedData(copy.data, copy.version);
        // Listeners must not act on data that the player may yet throw away.
        AWAIT(UntilOwn([this] { return !HasDataConflict(); }));
    } else {
        const Account account = auth().CurrentUser().value_or(Account());
        if (!account.displayName.isEmpty()) profiles->Profile.name = account.displayName;
        if (!account.email.isEmpty()) profiles->Profile.email = account.email;
        const RoutineHandle upload = StartRoutine(UploadAsFirstCopy(copy.version));
        AWAIT(upload);
    }
    OnPlayerDataLoaded();
}

bool CloudServerHandler::MayUpload() const {
    return auth().CurrentUser() && ProfileHandler::HoldsDataOf(UserId()) && !HasDataConflict();
}

void CloudServerHandler::UpdateProfile() {
    if (hasDeviceChecked) {
        StartRoutine(UpdateProfileInternal(false));
    } else if (IsAuthenticated()) {
        ProfileHandler::Instance->SaveProfile();
    } else if (HasUserRegistered()) {
        // The session has ended by itself, and its player plays on.
        ProfileHandler::Instance->SaveOfflineData();
    }
}

void CloudServerHandler::Update() {
    if (Time::Real() < nextUploadCheck_) return;
    nextUploadCheck_ = Time::Real() + kUploadCheckSeconds;
    // A window is seldom paused, and the connection may come back at any time.
    if (!hasDeviceChecked || isUploading_ || fetching_.IsRunning() || !Network::IsReachable() ||
        !MayUpload() || ProfileHandler::Instance->GetModifiedData(false).empty()) {
        return;
    }
    StartRoutine(UpdateProfileInternal(false));
}

Routine CloudServerHandler::UploadAsFirstCopy(qint64 version) {
    ProfileHandler::BindDataTo(UserId());
    ProfileHandler::Instance->MarkFullDataToUpload(version);
    AWAIT(UpdateProfileInternal(true));
}

Routine CloudServerHandler::UpdateProfileInternal(bool whole, Outcome outcome) {
    if (IsAuthenticated()) {
        ProfileHandler::Instance->SaveProfile();
        AWAIT(UpdateDatabase(whole, outcome));
    } else {
        ProfileHandler::Instance->SaveOfflineData();
        Invoke(outcome, false);
    }
}

/// Never stop it half way: it must see its write end, to let the next one go.
Routine CloudServerHandler::UpdateDatabase(bool whole, Outcome outcome) {
    // A write whose answer was lost is settled by a read of the copy before another goes: the
    // newer one would take its place in the record of what was sent, and the copy, which may hold
    // the lost one, would then seem to have changed elsewhere.
    for (;;) {
        AWAIT(UntilOwn([this] { return !isUploading_; }));
        if (!ProfileHandler::HasUnansweredWrite() || !MayUpload()) break;
        FetchProfile();
        const RoutineHandle settling = fetching_;
        AWAIT(settling);
        if (ProfileHandler::HasUnansweredWrite()) co_return Invoke(outcome, false);
    }
    if (!MayUpload()) co_return Invoke(outcome, false);

    ProfileHandler* profiles = ProfileHandler::Instance;
    whole = whole || profiles->ShouldOverwriteOrMergeAll;
    const Json data = whole ? profiles->GetFullUserData() : profiles->GetModifiedData(false);
    const QString userId = UserId();
    qint64 version = ProfileHandler::SyncedVersion();
    if (!data.empty()) {
        if (!Network::IsReachable()) co_return Invoke(outcome, false);
        // Every write says what it builds on, so that none replaces a copy that it has not seen.
        if (version == ProfileHandler::kUnknownVersion) {
            FetchProfile();
            co_return Invoke(outcome, false);
        }
        profiles->NoteSending(data);
        profiles->SaveProfile();
        isUploading_ = true;
        auto write = whole ? &Documents::SetAt : &Documents::MergeAt;
        const auto writing = (db().*write)(UserDocument(), data, version);
        AWAIT(writing);
        isUploading_ = false;
        if (writing.Result().error == cloud_error::kConflict && MayUpload()) FetchProfile();
        if (!writing.Result().Ok() || !ProfileHandler::HoldsDataOf(userId)) {
            co_return Invoke(outcome, false);
        }
        version = writing.Result().value;
        if (whole) profiles->ShouldOverwriteOrMergeAll = false;
        Log::Info("Database Updated");
    }
    profiles->MarkAsSynced(data, version);
    Invoke(outcome, true);
}

}  // namespace orvane
