#include "foundation/menu/MainMenuUI.h"
#include "platform/engine/Scenes.h"

namespace orvane {

void MainMenuUI::ChooseSinglePlayerMatch() {
    // PENDING(GameModeSelectionUI): open it with AllType and the single-player play action
}

void MainMenuUI::LoadMultiplayerScene() {
    // PENDING(NewsUpdateHandler): DontShowNewsYet = true
    if (!loadingScene_.IsRunning()) loadingScene_ = StartRoutine(LoadGameScene());
}

Routine MainMenuUI::LoadGameScene() {
    // PENDING(ItemMultipliersHandler): Consume
    ShowLoading(true);
    AWAIT(Seconds(0.2));
    // PENDING(GameRulesManager): "game2" for Players2, else "game4"
    AWAIT(Scenes::Load("game2"));
}

void MainMenuUI::ShowLoading(bool loading) {
    // PENDING(TitleBarUI): active exactly while not loading
    for (QQuickItem* loader : loaders) {
        loader->setVisible(loading);
        // Above the screens that are still open, so that none of them can start a second match.
        loader->setParentItem(Stage::Find(kRootCanvas));
        SetAsLastSibling(loader);
    }
}

}  // namespace orvane
