/*
 * Loads the game scene for matches of every kind, offline ones included, and sets up the offline
 * kind. The settings are static, so whoever starts a match must write them before calling
 * LoadMultiplayerScene, which itself takes no arguments.
 */
#include "foundation/menu/MainMenuUI.h"
#include "foundation/menu/TitleBarUI.h"
#include "foundation/news/NewsUpdateHandler.h"
#include "match/flow/GameRulesManager.h"
#include "match/ui/GameModeSelectionUI.h"
#include "match/ui/PauseUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "platform/engine/Scenes.h"
#include "progression/items/ItemMultipliersHandler.h"

namespace orvane {

void MainMenuUI::SetOfflineMatch() {
    MultiplayerDataController::Instance->IsMultiplayer = false;
    PauseUI::AllowPause = true;
    GameRulesManager::Mode = GameRulesManager::GameMode::Default;
}

void MainMenuUI::ChooseSinglePlayerMatch() {
    if (GameModeSelectionUI* shown =
            GameModeSelectionUI::ShowUI(GameModeSelectionUI::ModeType::AllType))
        shown->SetPlayCallback(Guard(this, [this] {
            SetOfflineMatch();
            LoadMultiplayerScene();
        }));
}

void MainMenuUI::LoadMultiplayerScene() {
    NewsUpdateHandler::Instance->DontShowNewsYet = true;
    // A second call during loading is ignored, so the item multipliers are consumed once for a
    // match.
    if (!loadingScene_.IsRunning()) loadingScene_ = StartRoutine(LoadGameScene());
}

Routine MainMenuUI::LoadGameScene() {
    ItemMultipliersHandler::Consume();
    ShowLoading(true);
    // Gives the loading indicators a moment on screen before the scene change begins.
    AWAIT(Seconds(0.2));
    AWAIT(Scenes::Load(GameRulesManager::GameScene()));
}

void MainMenuUI::ShowLoading(bool loading) {
    // Rejoin also calls this with false, to bring the title bar back after a refusal.
    if (TitleBarUI::Instance) TitleBarUI::Instance->SetActive(!loading);
    for (QQuickItem* loader : loaders) {
        loader->setVisible(loading);
        // Above the screens that are still open, so that none of them can start a second match.
        loader->setParentItem(Stage::Find(kRootCanvas));
        SetAsLastSibling(loader);
    }
}

}  // namespace orvane
