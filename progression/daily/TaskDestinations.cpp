/*
 * Turns a destination name into an action that opens that place; nothing opens until the action is
 * run.
 */
#include "progression/daily/TaskDestinations.h"

#include "foundation/menu/MainMenuUI.h"
#include "progression/rewards/RewardMiniGame.h"
#include "progression/rewards/ui/SpinWheelUI.h"

namespace orvane {

Action TaskDestination(const QString& name) {
    using enum Global::CurrencyType;
    if (name == "VideoForCoins") return [] { RewardMiniGame::Show({}, Coins); };
    if (name == "VideoForCash") return [] { RewardMiniGame::Show({}, Cash); };
    if (name == "SpinWheel") return [] { SpinWheelUI::ShowUI(); };

    if (name == "QuickMatch" || name == "PrivateMatch") {
        using enum GameRulesManager::GameMode;
        const auto mode = name == "QuickMatch" ? Default : Custom;
        // The lambda holds only the mode and looks MainMenuUI::Instance up when it runs, so it can
        // be made before the menu exists.
        return [mode] { MainMenuUI::Instance->HandleMultiplayerMode(mode); };
    }

    // Every other place is a button of the main menu.
    return [name] { MainMenuUI::Instance->OnButtonPressed(name); };
}

}  // namespace orvane
