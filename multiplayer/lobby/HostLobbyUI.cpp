/*
 * Drives the part of the lobby that hosts share. The slot handler's ready status sets the start
 * button, and arrivals and departures in the room send the seats out again once FollowRoom has
 * been called. StartMatch freezes all of this through isLoading, sends the final seats and tells
 * the caller whether to wait for the load command or to load an offline match itself.
 */
#include "multiplayer/lobby/HostLobbyUI.h"

#include "match/seats/GamePlayProfileHandler.h"
#include "multiplayer/MultiplayerHandler.h"

namespace orvane {

void HostLobbyUI::Start() {
    gameType = MultiplayerDataController::GetGameType();
    vsObject = GameRulesManager::TeamType != GameRulesManager::PlayerTeamType::Players4;
    slotHandler->OnReadyStatusChange.Subscribe(this, &HostLobbyUI::OnReadyStatusChange);
    // Comes after the subscription, so that a status raised by this check already reaches the
    // button.
    slotHandler->CheckIfAllReady();
}

void HostLobbyUI::OnReadyStatusChange(bool isReady) {
    if (isLoading) return;
    startButtonText = isReady ? "START" : "PLAYERS NOT READY";
    canStart = isReady;
}

void HostLobbyUI::FollowRoom() {
    MultiplayerHandler::OnPlayerJoinedOrLeft.Subscribe(this, &HostLobbyUI::OnPlayerJoinedOrLeft);
}

void HostLobbyUI::OnPlayerJoinedOrLeft(const QString& userId, bool joined) {
    // The seats are final, and the match looks after one whose player has gone.
    if (isLoading) return;
    if (!joined) slotHandler->OnFriendDisconnected(userId);
    SendSeats();
}

void HostLobbyUI::SendSeats() const {
    MultiplayerDataController::Instance->SendOnlinePlayerData(slotHandler->Seats());
}

bool HostLobbyUI::StartMatch() {
    // Set before anything is sent: from here on, a late ready status or departure can no longer
    // change the button or the seats.
    isLoading = true;
    canStart = false;
    startButtonText = "LOADING MATCH";
    SendSeats();

    MultiplayerDataController* online = MultiplayerDataController::Instance;
    // Copied before the call that may disconnect, so that the loop below does not depend on what
    // is left in OnlinePlayers.
    const OnlineSeats seats = online->OnlinePlayers;
    online->IsMultiplayer =
        !MultiplayerHandler::Instance->DisconnectIfSinglePlayerOrSendSceneLoadCommand();
    if (online->IsMultiplayer) return true;

    GamePlayProfileHandler::GenerateBotProfiles();
    // Runs after the generation, so that the bots the host saw in the lobby take their places over
    // the generated ones.
    for (const OnlineSeat& seat : seats) {
        if (seat->isBot) GamePlayProfileHandler::Profiles[seat->localIndex] = seat->profile;
    }
    return false;
}

}  // namespace orvane
