/*
 * Runs the host's private room from joining it to loading the match. Start opens a new room, and
 * the button "Start" has the shared lobby send the load command. With guests the match loads when
 * that command comes back through OnLoadSceneCommand; a host who is alone loads at once. Both ways
 * meet in LoadScene, which closes the screen and leaves the actual loading to OnDestroy. Any other
 * way out of the screen disconnects, unless DonotDisconnectOnDestroy is set.
 */
#include "multiplayer/lobby/MultiplayerCustomRoomUI.h"

#include "multiplayer/lobby/LobbyEndings.h"
#include "multiplayer/transport/ChatCloudHandler.h"
#include "platform/engine/Log.h"
#include "progression/items/InventoryHandler.h"

namespace orvane {

MultiplayerCustomRoomUI* MultiplayerCustomRoomUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/MultiplayerCustomRoomHost");
}

MultiplayerCustomRoomUI* MultiplayerCustomRoomUI::SetConfirmCallBack(Action callback) {
    confirmCallback = std::move(callback);
    return this;
}

MultiplayerCustomRoomUI* MultiplayerCustomRoomUI::AddPermanentBotOpponents() {
    lobby->slotHandler->AddPermanentBotOpponents();
    return this;
}

MultiplayerCustomRoomUI* MultiplayerCustomRoomUI::DontConsumeRoomCard() {
    shouldConsumeRoomCard = false;
    return this;
}

void MultiplayerCustomRoomUI::Start() {
    StackedUI::Start();
    MultiplayerDataController::Instance->ResetData();
    // This and the subscriptions below come before the room is joined, so that no event of the new
    // room is missed.
    lobby->FollowRoom();
    MultiplayerHandler::OnLoadSceneEvent.Subscribe(this,
                                                   &MultiplayerCustomRoomUI::OnLoadSceneCommand);
    // The guests have seen the host go, and the room is no more.
    MultiplayerHandler::OnMultiplayerDisconnected.Subscribe(this, ShowLobbyDisconnectedPopup);
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    hub->JoinNewRoomAndLeaveOlder(ChatCloudHandler::NewRoomName(),
                                  Guard(this, [hub](bool) { hub->TakeTheLead(); }));
}

void MultiplayerCustomRoomUI::OnDestroy() {
    // A match is about to load and needs the connection, so this path must return before the
    // disconnects.
    if (onDestroyCallback) return Invoke(onDestroyCallback);
    if (DonotDisconnectOnDestroy) return;
    MultiplayerDataController::Instance->Disconnect();
    MultiplayerHandler::Instance->Disconnect();
}

void MultiplayerCustomRoomUI::OnButtonPressed(const QString& name) {
    // StartMatch runs only for this button. When it returns true, nothing loads yet:
    // OnLoadSceneCommand does it.
    if (name == "Start" && !lobby->StartMatch()) LoadScene();
    StackedUI::OnButtonPressed(name);
}

void MultiplayerCustomRoomUI::OnLoadSceneCommand(const Json&) {
    // Only the host starts the match, and pays for it.
    if (!lobby->isLoading) return;
    Log::Info("Scene load command recieved");
    MultiplayerDataController::Instance->IsMultiplayer = true;
    LoadScene();
}

void MultiplayerCustomRoomUI::LoadScene() {
    // The screen is fading: it was closed, or is loading already.
    if (!isEnabled()) return;
    // Set before Close, so that OnDestroy finds it. If SetConfirmCallBack was never called, this
    // stays empty and OnDestroy disconnects as for a plain close.
    onDestroyCallback = confirmCallback;
    Close();
    // Reached once per match, because the check above turns away a second call while the screen
    // fades.
    if (shouldConsumeRoomCard) InventoryHandler::Instance->ConsumeItem(InventoryHandler::C_Room);
    if (MultiplayerDataController::IfOnline()) MultiplayerDataController::SaveCurrentRoomInfo();
}

}  // namespace orvane
