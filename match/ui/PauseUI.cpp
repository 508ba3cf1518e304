/*
 * Stops the clock, where the match allows it, while the pause menu is open, and carries out
 * leaving the match. Start decides once whether time stands still; the button handler sets it
 * going again on closing, asks before a quit, or opens the rules. A confirmed quit runs QuitGame,
 * which drops the match's state before it loads the menu scene.
 */
#include "match/ui/PauseUI.h"

#include "foundation/ads/AdController.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupUI.h"
#include "match/flow/GameRulesManager.h"
#include "match/seats/GamePlayProfileHandler.h"
#include "match/ui/RulesUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/livechat/LiveChatHandler.h"
#include "platform/device/Settings.h"
#include "platform/engine/Scenes.h"
#include "progression/events/EventsHandler.h"
#include "progression/items/ItemMultipliersHandler.h"

namespace orvane {

void PauseUI::Start() {
    stopsMatch = AllowPause && !MultiplayerDataController::IfOnline();
    if (stopsMatch) Time::Scale = 0;
    StackedUI::Start();
}

void PauseUI::OnButtonPressed(const QString& name) {
    if (name == "Close") {
        Time::Scale = 1;
        Close();
    } else if (name == "QuitGame") {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
            shown->SetData("QUIT GAME?",
                           "You'll lose the game if you quit. Are you sure you want to quit?",
                           QuitGame);
    } else if (name == "Rules") {
        RulesUI::ShowUI();
        AnalyticsController::LogEvent("RulesPressedFromPause");
    }
}

void PauseUI::QuitGame() {
    Time::Scale = 1;
    // The stored room name is what the menu would offer to rejoin, so a match left on purpose must
    // blank it.
    Settings::SetString("CurrentRoom", "");
    MultiplayerDataController::Instance->Disconnect();
    GamePlayProfileHandler::Reset();
    ItemMultipliersHandler::Reset();
    AdController::Instance->ShowInterstitial("default");
    Scenes::Load("menu");
    if (LiveChatHandler* chat = LiveChatHandler::Instance)
        chat->HandleChatBlockingTemporaryForUser({}, false);
    // A quit during an event is logged as "E_QuitGame_" plus the mode's name, otherwise without
    // the "E_".
    const QString prefix = EventsHandler::IsPlaying ? "E_" : "";
    AnalyticsController::LogEvent(prefix + "QuitGame_" +
                                  GameRulesManager::GetName(GameRulesManager::Mode));
}

}  // namespace orvane
