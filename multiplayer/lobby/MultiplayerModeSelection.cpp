/*
 * Turns the player's choice of how to play online into the next screen: quick match, private room,
 * LAN or public rooms. Button presses and HandleModeAndDestroy both end in OnButtonPressed, which
 * checks the network and then picks the opener by name. The confirm callback is handed on from
 * screen to screen, so it has to be set before a button is pressed. The game's mode and the pause
 * setting change only in the last step, when a quick match or a private room really begins.
 */
#include "multiplayer/lobby/MultiplayerModeSelection.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/popups/PopupUI.h"
#include "match/ui/GameModeSelectionUI.h"
#include "match/ui/PauseUI.h"
#include "multiplayer/lan/LocalMultiplayerModeSelection.h"
#include "multiplayer/lobby/MultiplayerCustomRoomCardPopup.h"
#include "multiplayer/lobby/MultiplayerCustomRoomUI.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"
#include "multiplayer/lobby/MultiplayerTeamUI.h"
#include "multiplayer/publicrooms/ui/MultiplayerPublicRoomsUI.h"
#include "platform/device/Network.h"
#include "profile/accounts/ui/RegistrationUI.h"

namespace orvane {
namespace {

// RegistrationUI::ShowUI is passed on as the popup's action, not called here.
void OpenPublicRooms() {
    if (ServerHandler::Instance->IsAuthenticated()) {
        MultiplayerPublicRoomsUI::ShowUI();
        return;
    }
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
        shown->SetData(
            "REGISTRATION REQUIRED",
            "Profile registration is required to play in the public rooms. Would you like to "
            "register?",
            RegistrationUI::ShowUI);
}

}  // namespace

MultiplayerModeSelection* MultiplayerModeSelection::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/MultiplayerModeSelection");
}

MultiplayerModeSelection* MultiplayerModeSelection::SetConfirmCallBack(Action callback) {
    confirmCallback = std::move(callback);
    return this;
}

void MultiplayerModeSelection::Start() {
    if (shouldAddToFade) StackedUI::Start();
}

// The mode's number is the index into the names, so their order has to follow the enum: 1 gives
// "Private". A number outside the list gives an empty name, which opens nothing.
void MultiplayerModeSelection::HandleModeAndDestroy(GameRulesManager::GameMode mode) {
    // Has an effect only if it comes before Start, which then skips the base class's own start.
    shouldAddToFade = false;
    OnButtonPressed(QStringList{"Quick", "Private", "Lan"}.value(static_cast<int>(mode)));
    Destroy(this);
}

void MultiplayerModeSelection::OnButtonPressed(const QString& name) {
    const bool needsNetwork = name == "Quick" || name == "Private" || name == "Public";
    if (needsNetwork && !Network::IsReachable()) {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
            shown->SetData("NO INTERNET",
                           "Internet connection is not available. Please check your internet.");
        // The base class does not hear of a press refused here. "Lan" never gets this far, as it
        // needs no internet.
        return;
    }
    if (name == "Quick") OpenQuickMatch();
    if (name == "Private") OpenPrivateRoom();
    if (name == "Lan") OpenLan();

    if (name == "Public") OpenPublicRooms();

    StackedUI::OnButtonPressed(name);
}

void MultiplayerModeSelection::OpenQuickMatch() const {
    // The lambda holds a copy of the callback and not this screen, which HandleModeAndDestroy may
    // have destroyed by the time play is pressed.
    if (GameModeSelectionUI* shown =
            GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType))
        shown->SetPlayCallback([confirm = confirmCallback] { FindQuickMatch(confirm); });
}

void MultiplayerModeSelection::FindQuickMatch(Action confirm) {
    GameRulesManager::Mode = GameRulesManager::GameMode::Default;
    PauseUI::AllowPause = false;
    // Read when play is confirmed, so a team type set while the selection screen was open counts.
    if (GameRulesManager::TeamType == GameRulesManager::PlayerTeamType::Team2v2) {
        if (MultiplayerTeamUI* shown = MultiplayerTeamUI::ShowUI())
            shown->SetConfirmCallBack(confirm);
    } else {
        if (MultiplayerJoiningUI* shown = MultiplayerJoiningUI::ShowUI())
            shown->SetConfirmCallBack(confirm)->JoinRandomRoom();
    }
}

void MultiplayerModeSelection::OpenPrivateRoom() const {
    // Copied into both nested callbacks, as it runs only after the card popup has succeeded and a
    // mode has been chosen.
    const Action host = [confirm = confirmCallback] { HostPrivateRoom(confirm); };
    if (MultiplayerCustomRoomCardPopup* shown = MultiplayerCustomRoomCardPopup::ShowUI())
        shown->SetOnSuccessCallback([host] {
            if (GameModeSelectionUI* shown =
                    GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType))
                shown->SetPlayCallback(host);
        });
}

void MultiplayerModeSelection::OpenLan() const {
    if (LocalMultiplayerModeSelection* lan = LocalMultiplayerModeSelection::ShowUI()) {
        lan->SetConfirmCallBack(confirmCallback);
    }
}

MultiplayerCustomRoomUI* MultiplayerModeSelection::HostPrivateRoom(Action confirm) {
    GameRulesManager::Mode = GameRulesManager::GameMode::Custom;
    PauseUI::AllowPause = false;
    MultiplayerCustomRoomUI* room = MultiplayerCustomRoomUI::ShowUI();
    // Null when the room's screen could not be shown; the mode and the pause setting have changed
    // even then.
    return room ? room->SetConfirmCallBack(std::move(confirm)) : nullptr;
}

}  // namespace orvane
