/*
 * Decides what goes up to the cloud and whose progress wins when a copy comes down. It compares
 * three states by section: the data here, the copy last known to be in the cloud, and the sections
 * sent without an answer yet. SetSyncedData takes in a fetched copy and either keeps the local
 * data, replaces it through SetServerData, or lets the player choose in ResolveConflict. The base
 * and its version are stored in the preferences, so the comparison still works after a restart.
 */
#include "foundation/backend/ServerHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

// All are stored with the sections, in one write, so that no restart can part them.
constexpr const char* kSyncedDataKey = "SyncedData";
constexpr const char* kSyncedVersionKey = "SyncedVersion";
// The mere presence of this entry means that a write is unanswered.
constexpr const char* kSendingKey = "SendingData";
constexpr const char* kOutdatedKey = "Outdated";

// An absent or unreadable entry gives an empty map, against which every section counts as changed.
Json StoredMap(const char* key) {
    const auto stored = json::Parse(AppPrefs::GetString(key));
    return stored && stored->is_object() ? *stored : Json::object();
}

// Walks the document's keys only: with A=1, B=2 against a base of A=1, B=3, C=4 the result is B=2,
// and the missing C is not reported.
Json SectionsThatDiffer(const Json& document, const Json& base) {
    Json changed = Json::object();
    for (const auto& [key, section] : document.items()) {
        if (section != json::Field(base, key)) changed[key] = section;
    }
    return changed;
}

/// These change by themselves as time goes by, so that a difference in them alone is no progress.
Json ProgressThatDiffers(const Json& document, const Json& base) {
    Json changed = SectionsThatDiffer(document, base);
    for (const char* key : {"DTS", "LDR", "PR"}) changed.erase(key);
    return changed;
}

}  // namespace

// With assignSynced the sections count as held by the cloud at once, at the version already
// recorded.
Json ProfileHandler::GetModifiedData(bool assignSynced) {
    Json changed = SectionsThatDiffer(GetFullUserData(), syncedData);
    if (assignSynced) MarkAsSynced(changed, SyncedVersion());
    return changed;
}

// Takes the data by value because MarkAsSynced passes syncedData itself. Removing the sending
// entry settles any unanswered write.
void ProfileHandler::RememberSyncedData(Json data, qint64 version) {
    syncedData = std::move(data);
    AppPrefs::SetString(kSyncedDataKey, json::Dump(syncedData));
    AppPrefs::SetString(kSyncedVersionKey, QString::number(version));
    AppPrefs::DeleteKey(kSendingKey);
}

qint64 ProfileHandler::SyncedVersion() {
    bool ok = false;
    const qint64 version = AppPrefs::GetString(kSyncedVersionKey).toLongLong(&ok);
    return ok ? version : kUnknownVersion;
}

// Against an empty base every section differs, so the next GetModifiedData returns the whole
// document.
void ProfileHandler::MarkFullDataToUpload(std::optional<qint64> version) {
    RememberSyncedData(Json::object(), version.value_or(SyncedVersion()));
}

void ProfileHandler::MarkCurrentDataAsSynced() {
    syncedData = StoredMap(kSyncedDataKey);
    MultiplayerDataController::Instance->ConnectToServer(false);
}

void ProfileHandler::NoteSending(const Json& sections) {
    AppPrefs::SetString(kSendingKey, json::Dump(sections));
}

bool ProfileHandler::HasUnansweredWrite() { return AppPrefs::HasKey(kSendingKey); }

// Merges by section: those not named here keep their earlier base, and so are still found as
// changed if they differ.
void ProfileHandler::MarkAsSynced(const Json& sections, qint64 version) {
    syncedData.update(sections);
    RememberSyncedData(syncedData, version);
    AppPrefs::SetInt("Offline", 0);
}

bool ProfileHandler::HasChangedElsewhere(const Json& copy, qint64 version) const {
    if (version == SyncedVersion()) return false;
    // A write whose answer was lost, or a recorded version that a full disk kept from the file,
    // left what this device sent.
    const Json sending = StoredMap(kSendingKey);
    const Json here = GetFullUserData();
    const Json changed = ProgressThatDiffers(copy, StoredMap(kSyncedDataKey));
    for (const auto& [key, section] : changed.items()) {
        // Suppose a section was last synced as 3 and sent as 5. A cloud value of 5 is this
        // device's own write; a 7 that is not here either came from elsewhere.
        if (section != json::Field(sending, key) && section != json::Field(here, key)) return true;
    }
    return false;
}

QString ProfileHandler::StoredUserId() { return AppPrefs::GetString("UserId"); }

// The empty id is ruled out first, since a device bound to no account would otherwise match a user
// without an id.
bool ProfileHandler::HoldsDataOf(const QString& userId) {
    return !userId.isEmpty() && StoredUserId() == userId && AppPrefs::GetInt(kOutdatedKey) == 0;
}

// Call it before RememberSyncedData: for a new account it deletes the version entry that the
// latter writes.
void ProfileHandler::BindDataTo(const QString& userId) {
    // What was synced with another account says nothing about this one.
    if (StoredUserId() != userId) AppPrefs::DeleteKey(kSyncedVersionKey);
    AppPrefs::SetString("UserId", userId);
    AppPrefs::SetInt(kOutdatedKey, 0);
}

void ProfileHandler::MarkDataAsOutdated() {
    if (!HoldsDataOf(ServerHandler::Instance->UserId())) return;
    AppPrefs::SetInt(kOutdatedKey, 1);
    // Before the lock is written, which this precedes.
    SaveProfile();
}

// Data bound to no account is not judged here; for that, SetSyncedData looks at the Offline entry.
bool ProfileHandler::HasUnsentProgress() const {
    if (StoredUserId().isEmpty()) return false;
    return !ProgressThatDiffers(GetFullUserData(), StoredMap(kSyncedDataKey)).empty();
}

void ProfileHandler::SetSyncedData(const Json& copy, qint64 version) {
    const QString userId = ServerHandler::Instance->UserId();
    if (StoredUserId() != userId) {
        if (AppPrefs::GetInt("Offline") != 0 || HasUnsentProgress()) {
            StartRoutine(ResolveConflict(copy, version));
        } else {
            SetServerData(copy, version);
        }
    } else if (!HasChangedElsewhere(copy, version)) {
        // The cloud holds nothing that this device lacks: what it holds beyond that goes up.
        BindDataTo(userId);
        // Only the base takes the copy, while the owners keep their content. Whatever differs from
        // it is then what GetModifiedData returns.
        RememberSyncedData(copy, version);
        MultiplayerDataController::Instance->ConnectToServer(false);
    } else if (HasUnsentProgress()) {
        StartRoutine(ResolveConflict(copy, version));
    } else {
        SetServerData(copy, version);
    }
    Log::Info("Database Fetched");
    const MultiplayerHandler* hub = MultiplayerHandler::Instance;
    // Skipped when the hub is already connected as this very user. After SetServerData, the id is
    // the one from the applied copy.
    if (!Profile.fbId.isEmpty() && !(hub->IsConnected() && hub->UserId == Profile.fbId)) {
        MultiplayerDataController::Instance->ConnectToServer(true);
    }
}

// The copy is taken by value, since the routine outlives the call that started it.
Routine ProfileHandler::ResolveConflict(Json copy, qint64 version) {
    ServerHandler* server = ServerHandler::Instance;
    // Progress made without an account counts as the same user's, so it may be kept. Data of a
    // different account can only be replaced, or left alone by signing out.
    const bool isSameUser = StoredUserId().isEmpty() || StoredUserId() == server->UserId();
    const Action takeCloudCopy = [this, copy, version] { SetServerData(copy, version); };
    // Makes the cloud copy the base without applying it, so the next upload builds on its version
    // and overwrites the sections that differ.
    const Action keepThisDevice = [this, server, copy, version] {
        BindDataTo(server->UserId());
        RememberSyncedData(copy, version);
    };
    const Action signOut = [server] { server->SignOut({}, false); };

    // While this is set, SaveAndUpload stores locally but sends nothing.
    server->SetHasDataConflict(true);
    if (isSameUser) {
        AWAIT(Insist(PopupType::PopupSameUserConflict, "", "", takeCloudCopy, keepThisDevice));
    } else {
        AWAIT(Insist(PopupType::PopupDifferentUserConflict, "", "", takeCloudCopy, signOut));
    }
    server->SetHasDataConflict(false);
}

// The order matters. DeleteAll comes first because ApplyDocument already writes an entry; it also
// clears the Offline, outdated and sending entries of the replaced data. The account is bound
// next, and the version is written last.
void ProfileHandler::SetServerData(const Json& document, qint64 version) {
    const QString userId = ServerHandler::Instance->UserId();
    AppPrefs::DeleteAll();
    ApplyDocument(document);
    BindDataTo(userId);
    RememberSyncedData(document, version);
    ServerHandler::Instance->SetHasDataConflict(false);
    MultiplayerDataController::Instance->ConnectToServer(false);

    CloudPublicRoomHandler::Instance->ResumeSavedRoom();
}

}  // namespace orvane
