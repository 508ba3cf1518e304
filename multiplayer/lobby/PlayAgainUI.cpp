#include "multiplayer/lobby/PlayAgainUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/engine/Scenes.h"

namespace orvane {
namespace {

constexpr double kSecondsBeforeRematch = 1, kSecondsForLoadCommand = 5;
/// For the others to vote, from this device's own vote on.
constexpr double kSecondsForVotes = 60;
/// Long enough for a cut connection or a restarted server to come back.
constexpr double kSecondsForAbsentPlayer = 15;

}  // namespace

void PlayAgainUI::Start() {
    StackedUI::Start();
    StartRoutine(WaitForPlayers());
    lineup->ShowCurrentRoomType();
    lineup->ShowProfiles(GamePlayProfileHandler::Profiles);
    MultiplayerHandler::OnLoadSceneEvent.Subscribe(this, &PlayAgainUI::LoadScene);
    UpdateReadyStatus();
}

Routine PlayAgainUI::WaitForPlayers() {
    StartRoutine(ShowWaiting());
    const OthersWait voted = WaitForOthers([this] { return !isWaiting || HasLostPlayer(); },
                                           kSecondsForVotes, [this] { ShowPlayersLeft(); });
    AWAIT(voted);
    if (isWaiting && !voted.TimedOut()) ShowPlayersLeft();
}

Routine PlayAgainUI::ShowWaiting() {
    for (int step = 0; isWaiting; ++step) {
        statusText = "Waiting for players " + WaitingDots(step);
        AWAIT(Seconds(kSecondsPerWaitingDot));
    }
    statusText = "ALL PLAYERS READY. STARTING THE GAME.";
}

/// A person whom the rematch waits for has been out of the room for longer than a short fault. On
/// a LAN nobody comes back.
bool PlayAgainUI::HasLostPlayer() {
    const double patience = MultiplayerHandler::Instance->IsLan() ? 0 : kSecondsForAbsentPlayer;
    for (const OnlineSeat& seat : MultiplayerDataController::Instance->OnlinePlayers) {
        if (seat->isBot && !seat->isTimedOut) continue;
        if (seat->isConnected) {
            awaySince_.remove(seat->userId);
        } else if (Time::Real() - awaySince_.value(seat->userId, Time::Real()) >= patience) {
            return true;
        } else if (!awaySince_.contains(seat->userId)) {
            awaySince_[seat->userId] = Time::Real();
        }
    }
    return false;
}

void PlayAgainUI::UpdateReadyStatus() {
    // Once all are ready, whoever is missing is waited for at the deal.
    if (onDestroyAction || !isWaiting) return;
    bool haveAllVoted = true;
    for (const OnlineSeat& seat : MultiplayerDataController::Instance->OnlinePlayers) {
        if (seat->isBot && !seat->isTimedOut) continue;
        lineup->chatBubbles[seat->localIndex]->setVisible(seat->hasAskedForPlayAgain);
        // One who is away for a moment is waited for, a while.
        haveAllVoted = haveAllVoted && seat->hasAskedForPlayAgain && seat->isConnected;
    }
    if (haveAllVoted && isWaiting) AllReady();
}

void PlayAgainUI::ShowPlayersLeft() {
    if (playersLeft_) return;
    // Nobody is waited for any more.
    StopAllRoutines();
    statusText = "";
    PopupUI* notice = PopupUI::ShowUI(PopupType::PopupWithOneButton);
    if (!notice) return;
    playersLeft_ = notice->SetData(
        "PLAYERS LEFT", "Some players have left the game so this game can not be continued.",
        Guard(this, [this] { OnClosePressed(); }));
}

void PlayAgainUI::AllReady() {
    isWaiting = false;
    for (QQuickItem* bubble : lineup->chatBubbles) bubble->setVisible(true);
    MultiplayerDataController::Instance->ResetData();
    MultiplayerDataController::Instance->ExpectDeal();
    StartRoutine(SendLoadSceneCommand());
}

/// A device whose connection fails meanwhile hears no command, or sends one that nobody hears: it
/// goes all the same, and its deal waits for everybody.
Routine PlayAgainUI::SendLoadSceneCommand() {
    AWAIT(Seconds(kSecondsBeforeRematch));
    if (MultiplayerHandler::Instance->IsMaster()) {
        MultiplayerHandler::Instance->SendLoadSceneCommand(Json::object());
    }
    // On a LAN nothing comes back to its sender.
    if (MultiplayerHandler::Instance->IsLan() && MultiplayerHandler::Instance->IsMaster()) {
        LoadScene({});
    }
    AWAIT(WaitForOthers([this] { return bool(onDestroyAction); }, kSecondsForLoadCommand,
                        [this] { LoadScene({}); }));
}

void PlayAgainUI::LoadScene(const Json&) {
    if (onDestroyAction) return;
    // The master no longer waits for somebody whom this device still counts.
    if (isWaiting) MultiplayerDataController::Instance->ResetData();
    MultiplayerDataController::Instance->ExpectDeal();
    if (CloudPublicRoomHandler::Instance->IsPlayingInsideRoom()) {
        CloudPublicRoomHandler::Instance->StartRematch();
    } else {
        MultiplayerDataController::SaveCurrentRoomInfo();
    }
    CloseThenLoad(Scenes::ActiveName(), "PlayAgainMultiPlayer_Started_");
}

void PlayAgainUI::OnButtonPressed(const QString& name) {
    if (name == "Close") OnClosePressed();
}

void PlayAgainUI::OnClosePressed() {
    MultiplayerDataController::Instance->Disconnect();
    GamePlayProfileHandler::Reset();
    CloseThenLoad("menu", "PlayAgainMultiPlayer_Canceled_");
}

void PlayAgainUI::CloseThenLoad(const QString& scene, const QString& outcome) {
    StopAllRoutines();
    onDestroyAction = [scene] { Scenes::Load(scene); };
    Close();
    AnalyticsController::LogEvent(outcome + GameRulesManager::GetName(GameRulesManager::Mode));
}

}  // namespace orvane
