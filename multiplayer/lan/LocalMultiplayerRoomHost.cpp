/*
 * Opens a LAN room when the screen starts and decides its fate when the screen is destroyed.
 * Leaving in the ordinary way disconnects; pressing "Start" puts the match-loading callback in
 * place of that, so the connection lives on into the match.
 */
#include "multiplayer/lan/LocalMultiplayerRoomHost.h"

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"

namespace orvane {

LocalMultiplayerRoomHost* LocalMultiplayerRoomHost::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/LAN/LanHost");
}

void LocalMultiplayerRoomHost::Start() {
    StackedUI::Start();
    lobby->slotHandler->OnSlotInviteConfirm.Subscribe(
        this, &LocalMultiplayerRoomHost::OnUserInviteConfirmed);
    lobby->FollowRoom();
    MultiplayerDataController::Instance->ResetData();
    MultiplayerDataController::Instance->ConnectToLAN("Host");
    MultiplayerHandler::Instance->TakeTheLead();
}

void LocalMultiplayerRoomHost::OnDestroy() {
    onDestroyCallback ? onDestroyCallback() : MultiplayerHandler::Instance->Disconnect();
}

void LocalMultiplayerRoomHost::OnUserInviteConfirmed(const QString& userId) {
    MultiplayerHandler::Instance->UserSlotConfirmed(userId);
}

void LocalMultiplayerRoomHost::OnButtonPressed(const QString& name) {
    if (name == "Start") {
        lobby->StartMatch();
        LoadScene();
    }
    StackedUI::OnButtonPressed(name);
}

void LocalMultiplayerRoomHost::LoadScene() {
    // Has to come before Close, since OnDestroy looks at this callback to choose between loading
    // the match and disconnecting. If no confirm callback was given, it stays empty and the screen
    // disconnects.
    onDestroyCallback = confirmCallback;
    Close();
    if (MultiplayerDataController::IfOnline()) MultiplayerDataController::SaveCurrentRoomInfo();
}

}  // namespace orvane
