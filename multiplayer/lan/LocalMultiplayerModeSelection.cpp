#include "multiplayer/lan/LocalMultiplayerModeSelection.h"

#include "match/flow/GameRulesManager.h"
#include "match/ui/GameModeSelectionUI.h"
#include "match/ui/PauseUI.h"
#include "multiplayer/lan/LocalMultiplayerRoomHost.h"
#include "multiplayer/lan/LocalMultiplayerRoomSearch.h"

namespace orvane {

LocalMultiplayerModeSelection* LocalMultiplayerModeSelection::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/LAN/LanModeSelection");
}

void LocalMultiplayerModeSelection::OnButtonPressed(const QString& name) {
    if (name == "Host") {
        GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType)
            ->SetPlayCallback(Guard(this, [this] { OpenHostScreen(); }));
    } else if (name == "Join") {
        LocalMultiplayerRoomSearch::ShowUI()->SetConfirmCallBack(confirmCallback);
        Close();
    }
    StackedUI::OnButtonPressed(name);
}

void LocalMultiplayerModeSelection::OpenHostScreen() {
    GameRulesManager::Mode = GameRulesManager::GameMode::LAN;
    PauseUI::AllowPause = false;
    LocalMultiplayerRoomHost::ShowUI()->SetConfirmCallBack(confirmCallback);
    Close();
}

}  // namespace orvane
