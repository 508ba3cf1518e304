/*
 * Fetches the remote values, then acts on them in one routine: first the update offer or the news,
 * then the copying of settings into the static fields of other classes. The main menu calls Fetch
 * whenever it starts, so all of this can run several times in a run of the app, and only the news
 * is held to once. News gives way to an update: it comes at once when there is none, and after an
 * optional one is declined.
 */
#include "foundation/config/RemoteConfigHandler.h"

#include <QVersionNumber>

#include "foundation/BuildSettings.h"
#include "foundation/menu/MainMenuUI.h"
#include "foundation/news/NewsUpdateHandler.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/push/CloudFunctionsHandler.h"
#include "foundation/review/InAppReview.h"
#include "match/ui/GameModeSelectionUI.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/cloud/Cloud.h"
#include "platform/device/Desktop.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"

namespace orvane {
namespace {

RemoteConfig& RemoteValues() { return Cloud::Instance->config; }

/// A key without a usable number leaves the setting as it was.
template <class Number>
void CopyRemoteNumber(const char* key, Number& setting, int least = INT_MIN) {
    // The range is tested on the 64-bit value, before the cast could cut it down. With a least of
    // 1, a remote 0 leaves the setting alone and 100 is taken.
    const auto value = RemoteValues().GetInt64(key);
    if (value && *value >= least && *value <= INT_MAX) setting = static_cast<int>(*value);
}

}  // namespace

void RemoteConfigHandler::Fetch() {
    // With the game's own version as the default, a missing remote value compares as equal and
    // offers no update.
    RemoteValues().SetDefaults({{"Version", GameVersion},
                                {"ForceUpdate", false},
                                {"MaxLeaderboardPlayers", 50},
                                {"DefaultGameMode", 0}});
    StartRoutine(FetchAndApply());
}

Routine RemoteConfigHandler::FetchAndApply() {
    AWAIT(RemoteValues().Fetch());
    RemoteValues().Activate();
    HandleGameUpdate();
    CopySettings();
    // The menu may have gone while the fetch was awaited.
    if (MainMenuUI::Instance) MainMenuUI::Instance->ReceivedPublicRoomData();
}

void RemoteConfigHandler::CopySettings() {
    const RemoteConfig& values = RemoteValues();
    CopyRemoteNumber("MaxLeaderboardPlayers", CloudLeaderboardHandler::MaxPlayers, 1);
    CopyRemoteNumber("DefaultGameMode", GameModeSelectionUI::DefaultGameMode);
    InAppReview::AllowReview = values.GetBool("AllowReview");
    CloudPublicRoomHandler::AllowPublicRoomCreationAds =
        values.GetBool("AllowPublicRoomCreationAds");
    CopyRemoteNumber("PublicRoomWaitTime", CloudPublicRoomHandler::WaitTime, 1);
    CloudFunctionsHandler::AllowSendPushAll = values.GetBool("AllowSendPushAll");
    CloudFunctionsHandler::AllowSendPushRoom = values.GetBool("AllowSendPushRoom");
}

void RemoteConfigHandler::HandleGameUpdate() {
    if (!IsNewerVersion(RemoteValues().GetText("Version"), GameVersion)) return HandleNews();

    const QString title = "UPDATE!", text = "Good news! A new version of the game is available.";
    // Here both buttons lead to the store and the popup stays, so the news is not reached.
    if (IsNewerVersion(RemoteValues().GetText("ForceVersion"), GameVersion)) {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupForceGameUpdate))
            shown->SetData(title, text, OpenGameLink, OpenGameLink)->SetNonDestroyable();
    } else {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupGameUpdate))
            shown->SetData(title, text, OpenGameLink, Guard(this, [this] { HandleNews(); }));
    }
}

void RemoteConfigHandler::HandleNews() {
    // The flag is static, so it also holds for a later instance of this handler.
    if (!RemoteValues().GetBool("HasNews") || newsShown) return;
    newsShown = true;
    NewsUpdateHandler::Instance->FetchNewsUpdates(RemoteValues().GetText("NewsUrl"));
}

void RemoteConfigHandler::OpenGameLink() { Desktop::OpenUrl(build_settings::StorePage()); }

bool IsNewerVersion(const QString& version, const QString& than) {
    return QVersionNumber::fromString(version.trimmed()).normalized() >
           QVersionNumber::fromString(than.trimmed()).normalized();
}

}  // namespace orvane
