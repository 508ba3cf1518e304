/*
 * Offers the match settings as two toggle groups and, at "Play", stores the choice, runs the
 * callback and closes.
 */
#include "match/ui/GameModeSelectionUI.h"

#include "match/flow/GameRulesManager.h"

namespace orvane {

GameModeSelectionUI* GameModeSelectionUI::ShowUI(ModeType type) {
    // The name completes the path of the template, so a prefab has to exist for both endings.
    const QString name = type == ModeType::AllType ? "AllType" : "GameTypeOnly";
    return InstantiateTemplate("Prefabs/UI/GameModeSelection" + name);
}

void GameModeSelectionUI::Start() {
    StackedUI::Start();
    modeGroup->SetActive(DefaultGameMode);
    teamGroup->SetActive(0);
}

void GameModeSelectionUI::OnButtonPressed(const QString& name) {
    if (name != "Play") return StackedUI::OnButtonPressed(name);
    GameRulesManager::IsWildCardEnabled = modeGroup->GetActive() == 1;
    // The toggle's index is cast straight to the enum, so the toggles must stand in the order of
    // its values.
    GameRulesManager::TeamType = GameRulesManager::PlayerTeamType(teamGroup->GetActive());
    Invoke(onPlayCallback);
    Close();
}

}  // namespace orvane
