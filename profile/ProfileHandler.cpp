#include "profile/ProfileHandler.h"

#include <QRegularExpression>

#include "foundation/backend/ServerHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/wallet/Global.h"
#include "platform/device/DataFolder.h"
#include "platform/device/DiskQueue.h"
#include "platform/device/Settings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RichText.h"
#include "platform/engine/Scenes.h"
#include "profile/SavedSections.h"
#include "profile/avatars/ProfileAvatarHandler.h"

namespace orvane {
namespace {

constexpr int kExpPerLevel = 1000;
/// A full disk seldom empties at once, and each attempt costs a write.
constexpr double kSaveRetrySeconds = 5;

/// Hands a stored entry to `load`, unless it is absent. One that cannot be read is only reported.
void LoadStoredEntry(const QString& key, const std::function<bool(const Json&)>& load) {
    const QString text = AppPrefs::GetString(key);
    if (text.isEmpty()) return;
    const Json data = json::Parse(text).value_or(Json());
    if (!load(data.is_object() ? data : Json()) || !data.is_object()) {
        Log::Error("Error in loading locally. " + key +
                   " has been reset: that part of the saved "
                   "progress cannot be read, so it starts anew.");
    }
}

}  // namespace

void ProfileHandler::Awake() {
    Instance = this;
    Scenes::OnSceneLoaded.Subscribe(this, &ProfileHandler::OnSceneLoaded);
}

void ProfileHandler::Start() {
    LoadLocally();
    if (!DataFolder::Error().isEmpty()) return OnSaveFailed();
    if (AppPrefs::LostSave()) {
        StartRoutine(TellInMenu("SAVE DAMAGED!",
                                "Your saved progress could not be read, so the game starts anew. "
                                "The damaged files are kept in " +
                                    RichText::Literal(DataFolder::Path()) + "."));
    }
}

Routine ProfileHandler::TellInMenu(QString title, QString text) {
    // A pop-up goes with its scene: until the player has seen it go, it comes back in the next.
    for (int shownIn = -1; shownIn == -1 || shownIn != scenesLoaded_;) {
        const Wait loaded =
            UntilOwn([] { return Scenes::ActiveIndex() > 0 && !Scenes::IsLoading(); });
        AWAIT(loaded);
        PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton);
        if (!shown) co_return;
        shownIn = scenesLoaded_;
        const Ref<PopupUI> popup = shown->RemainAtTop()->SetData(title, text);
        const Wait gone = UntilOwn([popup] { return !popup && !Scenes::IsLoading(); });
        AWAIT(gone);
    }
}

/// The one save of every change, wherever it was made, so that no change has to ask for it: what
/// the player sees at the end of a frame is what a kill leaves.
void ProfileHandler::LateUpdate() {
    if (const auto outcome = DiskQueue::TakeOutcome()) {
        for (const QString& error : outcome->errors) Log::Error(error);
        outcome->ok ? void(hasToldOfFailedSave_ = false) : OnSaveFailed(*outcome);
    }
    if (!loaded_) return;
    if (Profile != toldProfile_) {
        toldProfile_ = Profile;
        OnProfileUpdate(Profile);
    }
    if (Time::Real() >= saveRetryTime_) SaveProfile();
}

ProfileHandler::Marks ProfileHandler::CurrentMarks() const {
    Marks marks{.profile = Profile, .wallet = {Global::Coins, Global::Cash, Global::Rupees}};
    marks.revisions.reserve(SavedSections().size() + 2);
    for (const SavedSection& section : SavedSections()) {
        marks.revisions.push_back(section.revision());
    }
    marks.revisions.push_back(AppPrefs::Revision());
    marks.revisions.push_back(Settings::Revision());
    return marks;
}

bool ProfileHandler::IsCheckingMarks() {
    static const bool isAsked = qEnvironmentVariableIntValue("ORVANE_SAVE_CHECK") != 0;
    return isAsked;
}

void ProfileHandler::CheckForUnmarkedChanges(const Json& document) const {
    // After a failed save nothing is known of what was saved.
    if (savedMarks_.revisions.empty()) return;
    // Read after the document, since a section may draw its first content as it is read.
    const Marks marks = CurrentMarks();
    QStringList unmarked;
    for (size_t i = 0; i < SavedSections().size(); ++i) {
        const std::string& key = SavedSections()[i].cloudKey;
        if (marks.revisions[i] == savedMarks_.revisions[i] &&
            json::Field(document, key) != json::Field(savedDocument_, key)) {
            unmarked << QString::fromStdString(key);
        }
    }
    if (unmarked.isEmpty()) return;
    qFatal("A change of %s was not marked, so it would not have been saved by itself.",
           qPrintable(unmarked.join(", ")));
}

void ProfileHandler::OnApplicationPause(bool paused) {
    if (paused) OnApplicationQuit();
}

void ProfileHandler::OnApplicationQuit() {
    // Whatever the last frame left; the backend may save before.
    SaveProfile();
}

/// The start and the end of a match are sent to the cloud too.
void ProfileHandler::OnSceneLoaded() {
    ++scenesLoaded_;
    const bool isInGame = Scenes::ActiveName().startsWith("game");
    if (!std::exchange(wasInGame_, isInGame) && !isInGame) return;
    SaveAndUpload();
}

void ProfileHandler::SaveAndUpload() {
    SaveProfile();
    // A desktop window is seldom paused, and another device can take only what was uploaded.
    if (!ServerHandler::Instance->HasDataConflict()) ServerHandler::Instance->UpdateProfile();
}

void ProfileHandler::SaveProfile() {
    // Before the load the owners are empty, and would overwrite the real save.
    if (!loaded_) return;
    if (CurrentMarks() != savedMarks_) return SaveLocally();
    if (IsCheckingMarks()) CheckForUnmarkedChanges(GetFullUserData());
}

void ProfileHandler::SaveOfflineData() {
    AppPrefs::SetInt("Offline", 1);
    SaveProfile();
}

void ProfileHandler::SaveLocally() {
    const Json document = GetFullUserData();
    if (IsCheckingMarks()) CheckForUnmarkedChanges(document);
    savedDocument_ = document;
    AppPrefs::SetInt("SerializationVersion", kSerializationVersion);
    AppPrefs::SetString("Profile", json::Dump(savedDocument_["PRF"]));
    for (const SavedSection& section : SavedSections()) {
        AppPrefs::SetString(section.prefKey, json::Dump(savedDocument_[section.cloudKey]));
    }
    const bool isQueued = Global::SavePrefs();
    // After the entries above, which are part of what was saved.
    savedMarks_ = CurrentMarks();
    // The outcome of the write arrives in a later frame.
    if (!isQueued) OnSaveFailed();
}

void ProfileHandler::OnSaveFailed(const DiskQueue::Outcome& outcome) {
    savedMarks_ = {};
    saveRetryTime_ = Time::Real() + kSaveRetrySeconds;
    if (std::exchange(hasToldOfFailedSave_, true)) return;
    const QString& folderError = DataFolder::Error();
    // A folder that cannot be used was told of at the start, with what to do about it.
    if (folderError.isEmpty()) {
        Log::Error("Progress cannot be saved; the last save is kept, and saving is tried again.");
    }
    const QString kept = " Your last save is kept, and the game keeps trying.";
    QString text;
    if (!folderError.isEmpty()) {
        text = RichText::Literal(folderError) + " Nothing can be saved until it can be used.";
    } else if (outcome.outOfStorage) {
        text = "Your progress cannot be saved: the device may be out of storage." + kept;
    } else {
        // Such as a folder in the place of a file, which could not be moved aside.
        text = "Your progress cannot be saved. " +
               RichText::Literal(outcome.cause.isEmpty() ? "The files could not be written."
                                                         : outcome.cause) +
               kept;
    }
    StartRoutine(TellInMenu("PROGRESS NOT SAVED!", text));
}

void ProfileHandler::LoadLocally() {
    const int version = AppPrefs::GetInt("SerializationVersion");
    LoadDefaultProfile();
    LoadStoredEntry("Profile", [this](const Json& data) {
        const auto stored = ProfileInfo::FromDictionary(data);
        if (stored) Profile = *stored;
        return stored.has_value();
    });
    for (const SavedSection& section : SavedSections()) {
        LoadStoredEntry(section.prefKey,
                        [&](const Json& data) { return section.Load(data, version); });
    }
    loaded_ = true;
    // What was loaded is saved already.
    savedDocument_ = GetFullUserData();
    savedMarks_ = CurrentMarks();
    toldProfile_ = Profile;
}

void ProfileHandler::LoadDefaultProfile() {
    Profile = {.name = "Guest" + QString::number(Random::Range(111, 999)),
               .avatar = ProfileAvatarHandler::Instance->GetDefaultAvatar(),
               .level = 1};
}

void ProfileHandler::LoadDefaultData() {
    Settings::SetString("CurrentRoom", "");
    AppPrefs::DeleteAll();
    syncedData = Json::object();
    LoadDefaultProfile();
    for (const SavedSection& section : SavedSections()) section.set(nullptr, kSerializationVersion);
    Global::LoadPrefs();
    ServerHandler::Instance->OnPlayerDataLoaded();
}

int ProfileHandler::GetTargetExp(int level) {
    return std::clamp(level, 0, INT_MAX / kExpPerLevel) * kExpPerLevel;
}

float ProfileHandler::GetExpFill(int exp, int level) {
    return level > 0 ? static_cast<float>(exp) / static_cast<float>(GetTargetExp(level)) : 0;
}

bool ProfileHandler::IsValidEmail(const QString& email) {
    static const QString atom = "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+";
    static const QString label = "[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?";
    static const QRegularExpression address(
        QString(R"(\A%1(?:\.%1)*@(?:%2\.)+%2\z)").arg(atom, label));
    return address.match(email).hasMatch();
}

}  // namespace orvane
