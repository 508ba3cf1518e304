#pragma once

#include "foundation/popups/PopupUI.h"
#include "platform/device/DiskQueue.h"
#include "profile/ProfileInfo.h"

namespace orvane {

/// Owns the player's profile and the road by which everything is saved: to the preference store,
/// and into and out of the cloud document that the backend carries.
class ProfileHandler : public Component {
public:
    static inline Ref<ProfileHandler> Instance;

    /// Edited in place; the end of the frame stores it.
    ProfileInfo Profile;
    /// Raised at the end of a frame in which the profile changed.
    Event<const ProfileInfo&> OnProfileUpdate;
    /// The next upload must overwrite the cloud copy, which is in the legacy layout.
    bool ShouldOverwriteOrMergeAll = false;

    /// Stores every section locally now, if anything changed, rather than at the end of the frame:
    /// for what must be queued before a write to the cloud leaves, and before the app stops.
    void SaveProfile();
    /// Stores every section and sends them as the end of a match does.
    void SaveAndUpload();
    /// Notes that no account has seen this data, and stores it now.
    void SaveOfflineData();
    /// Empties the store and gives every owner its defaults. The caller saves.
    void LoadDefaultData();

    /// The whole cloud document.
    Json GetFullUserData() const;
    /// Hands each owner its section of a cloud document, of either layout. Nothing is saved.
    void ApplyDocument(const Json& document);
    /// The sections that the cloud is not known to hold as they are now.
    Json GetModifiedData(bool assignSynced);

    /// The version of a document that nobody has seen.
    static constexpr qint64 kUnknownVersion = -1;

    /// Takes in a fetched cloud copy at its version. The player is asked first if it would replace
    /// progress, which happens only when the cloud copy, too, holds progress from elsewhere.
    void SetSyncedData(const Json& copy, qint64 version);
    /// Replaces everything on this device with the cloud copy.
    void SetServerData(const Json& document, qint64 version = kUnknownVersion);

    /// The next upload sends every section; with a version, that of a document that is not there.
    void MarkFullDataToUpload(std::optional<qint64> version = {});
    /// Takes up the synchronisation where this device left it, perhaps in an earlier run.
    void MarkCurrentDataAsSynced();
    /// These are on their way; until the answer comes, the cloud may or may not hold them.
    void NoteSending(const Json& sections);
    /// A write went out whose answer never came: until a read of the copy settles whether the
    /// cloud holds it, no other write may go.
    static bool HasUnansweredWrite();
    /// The cloud confirmed the sections, which left its document at that version.
    void MarkAsSynced(const Json& sections, qint64 version);
    /// The version of the account's document that this device last synchronised with: every
    /// upload is based on it, and fails if the cloud has moved on since.
    static qint64 SyncedVersion();

    /// The account whose data this device holds; empty for none.
    static QString StoredUserId();
    /// Whether this device's data is that account's newest, and so may be uploaded to it.
    static bool HoldsDataOf(const QString& userId);
    /// Makes the data on this device that account's newest.
    static void BindDataTo(const QString& userId);
    /// Another device has had the account, so its cloud copy must be fetched before any upload.
    void MarkDataAsOutdated();

    /// Another device took the account over. The data here goes with it only when it was that
    /// account's; the player is told either way.
    Routine ForcedLogout(bool holdsThisAccount);
    /// Offers to take the account over from another device.
    Routine DifferentDeviceLinked();

    /// The experience that completes the level.
    static int GetTargetExp(int level);
    /// How full the experience bar is; empty for a profile without a level.
    static float GetExpFill(int exp, int level);
    static bool IsValidEmail(const QString& email);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    /// What tells that the saved data changed: each section's revision, those of the preference
    /// entries and the settings, and the profile and the balances themselves, which are few.
    struct Marks {
        std::vector<quint64> revisions;
        ProfileInfo profile;
        std::array<int, 3> wallet{};
        bool operator==(const Marks&) const = default;
    };
    Marks CurrentMarks() const;
    void SaveLocally();
    /// Test runs ask that every section that differs from the saved document be compared with
    /// its mark, and end with those whose owner marked no change: such a change would be saved
    /// only beside another.
    static bool IsCheckingMarks();
    void CheckForUnmarkedChanges(const Json& document) const;
    /// Tells the player once, and tries again a little later.
    void OnSaveFailed(const DiskQueue::Outcome& outcome = {});
    /// Shows a notice once the first scene after the loader is up.
    Routine TellInMenu(QString title, QString text);
    void LoadLocally();
    void LoadDefaultProfile();
    void OnSceneLoaded();

    void RememberSyncedData(Json data, qint64 version);
    bool HasUnsentProgress() const;
    /// The copy holds progress that this device neither had nor sent.
    bool HasChangedElsewhere(const Json& copy, qint64 version) const;
    Routine ResolveConflict(Json copy, qint64 version);
    /// Shows a question again and again until the player has answered it or is signed out.
    Routine Insist(PopupType type, QString title, QString text, Action yes, Action no);

    /// What the cloud is known to hold, by section.
    Json syncedData = Json::object();
    /// The document and its marks as the last save stored them, or the load found them; no marks
    /// after a failed save, which is then due.
    Json savedDocument_;
    Marks savedMarks_;
    /// The profile as OnProfileUpdate last told it.
    ProfileInfo toldProfile_;
    bool loaded_ = false;
    bool hasToldOfFailedSave_ = false;
    double saveRetryTime_ = 0;
    bool wasInGame_ = false;
    int scenesLoaded_ = 0;
};

}  // namespace orvane
