/*
 * Prepares a team search around one partner, the card at index 0 of the lobby's slot handler.
 * Starting tells the partner so, passes their id and profile to MultiplayerJoiningUI and closes
 * this screen; any other way out tells them that the host has closed.
 */
#include "multiplayer/lobby/MultiplayerTeamUI.h"

#include "foundation/share/IntentShare.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"

namespace orvane {

MultiplayerTeamUI* MultiplayerTeamUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/MultiplayerTeam2v2");
}

void MultiplayerTeamUI::Start() {
    StackedUI::Start();
    // Lets the player search without a partner: an empty seat counts as ready from here on.
    lobby->slotHandler->CheckIfAllReady(true);
}

/// "Close" is not the only way out: the host may also follow somebody else's invitation.
void MultiplayerTeamUI::OnDestroy() {
    if (!isSearching_) SendSearchOrClosedCommanadToAllInvitedPlayers(false);
}

void MultiplayerTeamUI::OnButtonPressed(const QString& name) {
    if (name == "Start") StartSearch();
    if (name == "Invite") Quellin::IntentShare::Share({});
    StackedUI::OnButtonPressed(name);
}

void MultiplayerTeamUI::StartSearch() {
    // Must be set before Close, or OnDestroy would tell the partner that the host has closed.
    isSearching_ = true;
    SendSearchOrClosedCommanadToAllInvitedPlayers(true);
    const ProfileInviteFriendDisplayUI* partner = lobby->slotHandler->ProfileAt(0);
    if (MultiplayerJoiningUI* shown = MultiplayerJoiningUI::ShowUI())
        shown->SetConfirmCallBack(confirmCallback)->StartHosting(partner->UserId, partner->Profile);
    Close();
}

void MultiplayerTeamUI::SendSearchOrClosedCommanadToAllInvitedPlayers(bool isSearchOrClosed) const {
    // The id is there from the invitation on, so a friend who has not answered yet is told too.
    const QString partner = lobby->slotHandler->ProfileAt(0)->UserId;
    if (partner.isEmpty()) return;
    MultiplayerHandler::Instance->SendSearchStartOrHostClosedCommand(partner, isSearchOrClosed);
}

}  // namespace orvane
