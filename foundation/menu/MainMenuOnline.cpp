// The ways from the menu into a match with other people, and back into one that was cut off.

#include "foundation/backend/ServerHandler.h"
#include "foundation/menu/MainMenuUI.h"
#include "foundation/popups/PopupUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/MultiplayerModeSelection.h"
#include "platform/device/Settings.h"
#include "platform/engine/Log.h"
#include "progression/items/ItemMultipliersHandler.h"

namespace orvane {
namespace {

constexpr quint64 kRejoinOfferMilliseconds = 600'000;
// Long enough for a deal to end, after which any member can give the match's state.
constexpr double kRejoinPatienceSeconds = 20;

void ForgetActiveMatch() {
    Settings::SetString("CurrentRoom", "");
    ItemMultipliersHandler::Reset();
}

}  // namespace

MultiplayerModeSelection* MainMenuUI::ShowMultiplayerModes() {
    MultiplayerModeSelection* modes = MultiplayerModeSelection::ShowUI();
    return modes ? modes->SetConfirmCallBack(Guard(this, [this] { LoadMultiplayerScene(); }))
                 : nullptr;
}

void MainMenuUI::HandleMultiplayerMode(GameRulesManager::GameMode mode) {
    if (MultiplayerModeSelection* modes = ShowMultiplayerModes()) modes->HandleModeAndDestroy(mode);
}

void MainMenuUI::CheckForRejoin() {
    if (Settings::GetString("CurrentRoom").isEmpty()) return;
    // Unsigned, so that a start in the future counts as long ago.
    const quint64 elapsed = ServerHandler::GetCurrentTimeStamp() -
                            Settings::GetString("MatchStartTime", "0").toULongLong();
    if (elapsed > kRejoinOfferMilliseconds) return ForgetActiveMatch();
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::Popup))
        shown->SetData("ACTIVE MATCH",
                       "You've an on going active match. Would you like to re-join into the match?",
                       Guard(this, [this] { StartRoutine(Rejoin()); }), ForgetActiveMatch);
}

/// A rejoin that works ends this routine, by loading the game scene.
Routine MainMenuUI::Rejoin() {
    ShowLoading(true);
    GameRulesManager::IsWildCardEnabled = Settings::GetInt("IsWildEnabled") == 1;
    GameRulesManager::TeamType =
        GameRulesManager::PlayerTeamType(std::clamp(Settings::GetInt("TeamType"), 0, 2));

    MultiplayerDataController* online = MultiplayerDataController::Instance;
    online->ExpectFullGameData();
    const Promise<bool> refusal;
    const auto answered = [refusal](bool joined) {
        joined ? ItemMultipliersHandler::Load() : refusal.Resolve(true);
    };
    MultiplayerHandler::Instance->RejoinRoom(Settings::GetString("CloudRegion"),
                                             Settings::GetString("CurrentRoom"), answered);
    // What follows a refusal and a silence alike is below: the match is given up unless it is being
    // rebuilt.
    AWAIT(WaitForOthers([refusal] { return refusal.GetTask().IsDone(); }, kRejoinPatienceSeconds,
                        [] { Log::Info("No answer to the rejoin"); }));
    if (online->IsRebuilding()) co_return;

    ForgetActiveMatch();
    ShowLoading(false);
    MultiplayerDataController::ShowGameEnded();
    online->Disconnect();
    MultiplayerHandler::Instance->Disconnect();
}

}  // namespace orvane
