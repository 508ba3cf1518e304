/*
 * Builds the main menu, resets what the last match left behind, and sends each button press to its
 * screen. Awake hooks the daily check to the emptying of the screen stack, Start runs the checks
 * that belong to a return to the menu, and Update copies the countdowns and flags into the
 * properties that are shown. The longer flows are in the other MainMenu sources.
 */
#include "foundation/menu/MainMenuUI.h"

#include "foundation/ads/AdController.h"
#include "foundation/config/RemoteConfigHandler.h"
#include "foundation/links/DynamicLinkHandler.h"
#include "foundation/menu/TitleBarUI.h"
#include "foundation/news/NewsUpdateHandler.h"
#include "foundation/options/OptionsUI.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/share/IntentShare.h"
#include "foundation/sound/SoundController.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRulesManager.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/livechat/LiveChatHandler.h"
#include "multiplayer/publicrooms/ui/PublicRoomJoinedUI.h"
#include "platform/device/Network.h"
#include "platform/device/Settings.h"
#include "profile/leaderboards/ui/LeaderboardUI.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/daily/ui/DailyBonusUI.h"
#include "progression/daily/ui/DailyTasksUI.h"
#include "progression/daily/ui/VipUI.h"
#include "progression/events/ui/EventsUI.h"
#include "progression/map/MapHandler.h"
#include "progression/map/ui/MapUI.h"

namespace orvane {
namespace {

void ShareInvitation() {
    QString userId = MultiplayerHandler::Instance->UserId;
    // The hub may have no id yet; the preferred one then goes into the link.
    if (userId.isEmpty()) userId = MultiplayerHandler::PreferredUserId();
    // The link can arrive after the menu has gone. The callback captures nothing, so it needs no
    // Guard.
    DynamicLinkHandler::Instance->GenerateDynamicLink(userId, [](const QString& link) {
        Quellin::IntentShare::Share("Play @orvane with me " + link);
    });
}

void OpenLeaderboard() {
    if (Network::IsReachable()) {
        LeaderboardUI::ShowUI();
    } else {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
            shown->SetData("NO INTERNET",
                           "Internet connection is not available. Please check your internet.");
    }
}

}  // namespace

MainMenuUI* MainMenuUI::ShowUI() {
    MainMenuUI* menu = InstantiateOnce("Prefabs/UI/MainMenu");
    if (menu) menu->SetActive(true);
    return menu;
}

void MainMenuUI::Awake() {
    Instance = this;
    version = "v " + RemoteConfigHandler::GameVersion;
    // Closing the last stacked screen thus repeats the daily check, which also sets the gift
    // countdown once the gift has been collected.
    ScreenManager::Instance->OnEmptied.Subscribe(this, &MainMenuUI::OnEnable);
}

void MainMenuUI::Start() {
    SoundController::PlaySound("SlideIn");
    GameController::VoiceOver = Settings::GetString("VoiceOver", "_Male");

    TitleBarUI::ShowUI();

    CheckForRejoin();

    // Counts the match that has just ended, if it was played for a challenge.
    CheckForChallenge();

    AdController::Instance->ShowBanner();

    // The answer comes later; it may open an update popup or news, and it refreshes the room
    // badge.
    RemoteConfigHandler::Instance->Fetch();

    if (LiveChatHandler::Instance) LiveChatHandler::Instance->SetActive(true);

    GameRulesManager::IsPlayingWithFriend = false;

    // Lifts the hold that LoadMultiplayerScene put on the news.
    NewsUpdateHandler::Instance->DontShowNewsYet = false;

    MapHandler::PlayingLocation = nullptr;

    // A routine, because the saved room has to wait for the server's date.
    StartRoutine(CheckForRoomData());
}

void MainMenuUI::Update() {
    // Must come before the count, or screens already destroyed would keep the menu marked as
    // covered.
    ScreenManager::Instance->RemoveNullScreens();
    covered = ScreenManager::Instance->GetScreensCount() > 0;
    giftTimer = dailyTimerLeft.Text("");
    leaderboardTimer = leaderboardTimerLeft.Text("");
    // The time is shown only while the room has yet to start; after that the badge invites the
    // player in.
    publicRoomTimer = startingInImage ? roomTimerLeft.Text() : "ENTER";
    taskAlert = DailyTaskController::IsAnyTaskCompleted;
    offline = MultiplayerHandler::Instance && MultiplayerHandler::Instance->IsOffline();
}

// The names must match those of the menu's buttons exactly; a name without a line here does
// nothing.
void MainMenuUI::OnButtonPressed(const QString& name) {
    if (name == "SinglePlayer") ChooseSinglePlayerMatch();

    if (name == "MultiPlayer") ShowMultiplayerModes();

    if (name == "Events") EventsUI::ShowUI();
    if (name == "Gift") DailyBonusUI::ShowTodaysBonus();
    if (name == "Map") MapUI::ShowUI();
    if (name == "DailyTasks") DailyTasksUI::ShowUI();
    if (name == "Vip") VipUI::ShowUI();

    if (name == "PublicRoom") PublicRoomJoinedUI::ShowUI();

    if (name == "Leaderboard") OpenLeaderboard();

    if (name == "News") NewsUpdateHandler::Instance->ShowNewsForced();

    if (name == "Options") OptionsUI::ShowUI();

    if (name == "Share") ShareInvitation();
}

}  // namespace orvane
