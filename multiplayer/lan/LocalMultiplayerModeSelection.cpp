/*
 * Routes the player to the LAN host screen or the search screen and hands the match-loading
 * callback on to whichever opens. Joining leaves this screen at once, while hosting first goes
 * through the mode selection and closes it only from that screen's play callback.
 */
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
        if (GameModeSelectionUI* shown =
                GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType))
            shown->SetPlayCallback(Guard(this, [this] { OpenHostScreen(); }));
    } else if (name == "Join") {
        if (LocalMultiplayerRoomSearch* shown = LocalMultiplayerRoomSearch::ShowUI())
            shown->SetConfirmCallBack(confirmCallback);
        Close();
    }
    StackedUI::OnButtonPressed(name);
}

void LocalMultiplayerModeSelection::OpenHostScreen() {
    // The LAN mode and the pause ban are set before the host screen is created, so they already
    // hold when it starts.
    GameRulesManager::Mode = GameRulesManager::GameMode::LAN;
    PauseUI::AllowPause = false;
    if (LocalMultiplayerRoomHost* shown = LocalMultiplayerRoomHost::ShowUI())
        shown->SetConfirmCallBack(confirmCallback);
    Close();
}

}  // namespace orvane
