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

void OpenPublicRooms() {
    if (ServerHandler::Instance->IsAuthenticated()) {
        MultiplayerPublicRoomsUI::ShowUI();
        return;
    }
    PopupUI::ShowUI(PopupType::Popup)
        ->SetData("REGISTRATION REQUIRED",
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

void MultiplayerModeSelection::HandleModeAndDestroy(GameRulesManager::GameMode mode) {
    shouldAddToFade = false;
    OnButtonPressed(QStringList{"Quick", "Private", "Lan"}.value(static_cast<int>(mode)));
    Destroy(this);
}

void MultiplayerModeSelection::OnButtonPressed(const QString& name) {
    const bool needsNetwork = name == "Quick" || name == "Private" || name == "Public";
    if (needsNetwork && !Network::IsReachable()) {
        PopupUI::ShowUI(PopupType::PopupWithOneButton)
            ->SetData("NO INTERNET",
                      "Internet connection is not available. Please check your internet.");
        return;
    }
    if (name == "Quick") OpenQuickMatch();
    if (name == "Private") OpenPrivateRoom();
    if (name == "Lan") LocalMultiplayerModeSelection::ShowUI()->SetConfirmCallBack(confirmCallback);

    if (name == "Public") OpenPublicRooms();

    StackedUI::OnButtonPressed(name);
}

void MultiplayerModeSelection::OpenQuickMatch() const {
    GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType)
        ->SetPlayCallback([confirm = confirmCallback] { FindQuickMatch(confirm); });
}

void MultiplayerModeSelection::FindQuickMatch(Action confirm) {
    GameRulesManager::Mode = GameRulesManager::GameMode::Default;
    PauseUI::AllowPause = false;
    if (GameRulesManager::TeamType == GameRulesManager::PlayerTeamType::Team2v2) {
        MultiplayerTeamUI::ShowUI()->SetConfirmCallBack(confirm);
    } else {
        MultiplayerJoiningUI::ShowUI()->SetConfirmCallBack(confirm)->JoinRandomRoom();
    }
}

void MultiplayerModeSelection::OpenPrivateRoom() const {
    const Action host = [confirm = confirmCallback] { HostPrivateRoom(confirm); };
    MultiplayerCustomRoomCardPopup::ShowUI()->SetOnSuccessCallback([host] {
        GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType)->SetPlayCallback(host);
    });
}

MultiplayerCustomRoomUI* MultiplayerModeSelection::HostPrivateRoom(Action confirm) {
    GameRulesManager::Mode = GameRulesManager::GameMode::Custom;
    PauseUI::AllowPause = false;
    return MultiplayerCustomRoomUI::ShowUI()->SetConfirmCallBack(std::move(confirm));
}

}  // namespace orvane
