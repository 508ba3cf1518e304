#include "foundation/backend/ServerHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/engine/Log.h"
#include "profile/ProfileHandler.h"

namespace orvane {
namespace {

// Both are stored with the sections, in one write, so that no restart can part them.
constexpr const char* kSyncedDataKey = "SyncedData";
constexpr const char* kOutdatedKey = "Outdated";

Json StoredSyncedData() {
    const auto stored = json::Parse(AppPrefs::GetString(kSyncedDataKey));
    return stored && stored->is_object() ? *stored : Json::object();
}

Json SectionsThatDiffer(const Json& document, const Json& base) {
    Json changed = Json::object();
    for (const auto& [key, section] : document.items()) {
        if (section != json::Field(base, key)) changed[key] = section;
    }
    return changed;
}

}  // namespace

Json ProfileHandler::GetModifiedData(bool assignSynced) {
    Json changed = SectionsThatDiffer(GetFullUserData(), syncedData);
    if (assignSynced) MarkAsSynced(changed);
    return changed;
}

void ProfileHandler::RememberSyncedData(Json data) {
    syncedData = std::move(data);
    AppPrefs::SetString(kSyncedDataKey, json::Dump(syncedData));
}

void ProfileHandler::MarkFullDataToUpload() { RememberSyncedData(Json::object()); }

void ProfileHandler::MarkCurrentDataAsSynced() {
    syncedData = StoredSyncedData();
    MultiplayerDataController::Instance->ConnectToServer(false);
}

void ProfileHandler::MarkAsUnsynced(const Json& sections) {
    for (const auto& section : sections.items()) syncedData.erase(section.key());
    RememberSyncedData(syncedData);
}

void ProfileHandler::MarkAsSynced(const Json& sections) {
    syncedData.update(sections);
    RememberSyncedData(syncedData);
    AppPrefs::SetInt("Offline", 0);
}

bool ProfileHandler::IsLastSyncedCopy(const Json& copy) const {
    return SectionsThatDiffer(copy, StoredSyncedData()).empty();
}

QString ProfileHandler::StoredUserId() { return AppPrefs::GetString("UserId"); }

bool ProfileHandler::HoldsDataOf(const QString& userId) {
    return !userId.isEmpty() && StoredUserId() == userId && AppPrefs::GetInt(kOutdatedKey) == 0;
}

void ProfileHandler::BindDataTo(const QString& userId) {
    AppPrefs::SetString("UserId", userId);
    AppPrefs::SetInt(kOutdatedKey, 0);
}

void ProfileHandler::MarkDataAsOutdated() {
    if (!HoldsDataOf(ServerHandler::Instance->UserId())) return;
    AppPrefs::SetInt(kOutdatedKey, 1);
    SaveLocally();
}

bool ProfileHandler::HasUnsentProgress() const {
    if (StoredUserId().isEmpty()) return false;
    Json unsent = SectionsThatDiffer(GetFullUserData(), StoredSyncedData());
    // These change by themselves as time goes by.
    for (const char* key : {"DTS", "LDR", "PR"}) unsent.erase(key);
    return !unsent.empty();
}

void ProfileHandler::SetSyncedData(const Json& copy) {
    if (AppPrefs::GetInt("Offline") != 0 || HasUnsentProgress()) {
        StartRoutine(ResolveConflict(copy));
    } else {
        SetServerData(copy);
    }
    Log::Info("Database Fetched");
    const MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (!Profile.fbId.isEmpty() && !(hub->IsConnected() && hub->UserId == Profile.fbId)) {
        MultiplayerDataController::Instance->ConnectToServer(true);
    }
}

Routine ProfileHandler::ResolveConflict(Json copy) {
    ServerHandler* server = ServerHandler::Instance;
    const bool isSameUser = StoredUserId().isEmpty() || StoredUserId() == server->UserId();
    const Action takeCloudCopy = [this, copy] { SetServerData(copy); };
    const Action keepThisDevice = [this, server, copy] {
        BindDataTo(server->UserId());
        RememberSyncedData(copy);
        SaveProfile();
    };
    const Action signOut = [server] { server->SignOut({}, false); };

    server->SetHasDataConflict(true);
    if (isSameUser) {
        AWAIT(Insist(PopupType::PopupSameUserConflict, "", "", takeCloudCopy, keepThisDevice));
    } else {
        AWAIT(Insist(PopupType::PopupDifferentUserConflict, "", "", takeCloudCopy, signOut));
    }
    server->SetHasDataConflict(false);
}

void ProfileHandler::SetServerData(const Json& document) {
    const QString userId = ServerHandler::Instance->UserId();
    AppPrefs::DeleteAll();
    ApplyDocument(document);
    BindDataTo(userId);
    RememberSyncedData(document);
    SaveProfile();
    ServerHandler::Instance->SetHasDataConflict(false);
    MultiplayerDataController::Instance->ConnectToServer(false);

    CloudPublicRoomHandler::Instance->ResumeSavedRoom();
}

}  // namespace orvane
