/*
 * Takes a challenge from its choice on the events screen to a started match, and has it judged
 * when the menu comes back. The player first picks the match settings; the challenge's type then
 * decides how the other players are found, and each of the three ways ends in the same start
 * action.
 */
#include "foundation/menu/MainMenuUI.h"
#include "match/flow/GameRulesManager.h"
#include "match/ui/GameModeSelectionUI.h"
#include "multiplayer/lobby/MultiplayerCustomRoomUI.h"
#include "multiplayer/lobby/MultiplayerModeSelection.h"
#include "progression/events/EventsHandler.h"
#include "progression/events/ui/ChallengeUI.h"
#include "progression/events/ui/EventsUI.h"

namespace orvane {
namespace {

/// Two friends against two bots, in a private room that costs no room card.
void GatherChallengeTeam(const Action& start) {
    GameRulesManager::TeamType = GameRulesManager::PlayerTeamType::Team2v2;
    if (MultiplayerCustomRoomUI* room = MultiplayerModeSelection::HostPrivateRoom(start)) {
        room->AddPermanentBotOpponents()->DontConsumeRoomCard();
    }
}

}  // namespace

void MainMenuUI::PlayChallenge(const ChallengePtr& info) {
    if (EventsUI::Instance) EventsUI::Instance->Close();

    // Holds a share of the challenge, so it outlives the events screen closed above. The challenge
    // is made the active one before the scene starts to load.
    const Action start = Guard(this, [this, info] {
        EventsHandler::Instance->Play(info);
        LoadMultiplayerScene();
    });
    using enum GameModeSelectionUI::ModeType;
    const EventGameType type = info->EventType;
    if (GameModeSelectionUI* shown = GameModeSelectionUI::ShowUI(
            type == EventGameType::MultiplayerCustom ? GameTypeOnly : AllType))
        shown->SetPlayCallback([type, start] {
            // This callback needs no Guard of its own: it holds only the type and the already
            // guarded start, and SetOfflineMatch is static.
            if (type == EventGameType::MultiplayerCustom) return GatherChallengeTeam(start);
            if (type == EventGameType::Live) return MultiplayerModeSelection::FindQuickMatch(start);
            SetOfflineMatch();
            start();
        });
}

void MainMenuUI::CheckForChallenge() {
    const ChallengePtr& played = EventsHandler::Instance->ActiveChallenge;
    if (!EventsHandler::IsPlaying || !played) return;
    if (ChallengeUI* screen = ChallengeUI::ShowUI(played->Id)) screen->EvaluateChallenge();
}

}  // namespace orvane
