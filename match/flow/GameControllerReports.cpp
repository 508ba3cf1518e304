// What the rest of the game learns of a match, and the way from its end to the results screen.

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/sound/SoundController.h"
#include "foundation/wallet/StatsHandler.h"
#include "match/flow/GameController.h"
#include "match/flow/GameRulesManager.h"
#include "match/ui/GameOverUI.h"
#include "match/ui/PauseUI.h"
#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/events/EventsHandler.h"
#include "progression/map/MapHandler.h"

namespace orvane {
namespace {

constexpr double kCheerDelaySeconds = 0.25;
constexpr double kResultNoticeSeconds = 3;

/// What kind of match this is, as the counters ask for it.
struct MatchKind {
    bool isEvent = EventsHandler::IsPlaying;
    bool isOnline = MultiplayerDataController::IfOnline() != nullptr;
    // Members are initialised in the order of declaration, so isOnline has to stand above this. An
    // offline match that forbids pausing is neither online nor single-player, and ResultEventName
    // puts it under "Multi".
    bool isSinglePlayer = !isOnline && PauseUI::AllowPause;
    bool withFriends = isOnline && GameRulesManager::IsPlayingWithFriend;
    GameRulesManager::GameMode mode = GameRulesManager::Mode;
};

/// Such as "E_Multi_Jokers_Team2v2_Custom_Lose".
QString ResultEventName(bool isWin) {
    const MatchKind kind;
    const QStringList parts{
        kind.isSinglePlayer ? "Single" : "Multi",
        GameRulesManager::IsWildCardEnabled ? "Jokers" : "Classic",
        GameRulesManager::GetName(GameRulesManager::TeamType),
        GameRulesManager::GetName(kind.mode),
        isWin ? "Won" : "Lose",
    };
    // The prefix stays outside the join, so there is no leading underscore without it: a won
    // offline match with pausing and no wild cards may give "Single_Classic_Players2_Default_Won".
    return (kind.isEvent ? "E_" : "") + parts.join('_');
}

}  // namespace

void GameController::ReportStart() {
    [[maybe_unused]] const MatchKind kind;
    // Event matches are kept out of these counters, while the daily tasks hear of them with the
    // flag set.
    if (!kind.isEvent) StatsHandler::Instance->AddGamePlayed(kind.isSinglePlayer, kind.mode);
    DailyTaskController::Instance->GamePlayed(kind.isSinglePlayer, kind.mode, kind.isEvent,
                                              kind.withFriends);
}

// Hands on the win, event and room results before the notice opens, so that they do not depend on
// its being closed. The way to the results screen hangs on the notice's destroy action and leads
// through ShowRewardsThenResults.
void GameController::ShowWinLosePopup(bool isWin) {
    if (isWin) ReportWin();
    EventsHandler::Instance->ReportResult(isWin);
    if (CloudPublicRoomHandler::Instance->IsPlayingInsideRoom()) {
        CloudPublicRoomHandler::Instance->ReportResult(isWin);
    }
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupTitleOnly))
        shown->SetData(isWin ? "YOU WIN!" : "YOU LOSE!", " ")
            ->SetOnDestroyAction(Guard(this, [this, isWin] { ShowRewardsThenResults(isWin); }))
            ->DestroyAfter(kResultNoticeSeconds)
            ->ShowOnCondition(AllowGamePlayPopups);
    AnalyticsController::LogEvent(ResultEventName(isWin));
}

void GameController::ReportWin() {
    [[maybe_unused]] const MatchKind kind;
    // Runs as a routine of its own, so the rest of the report does not wait for the cheer.
    StartRoutine(PlayGameOverSoundsWithDelay(true, kCheerDelaySeconds));
    SoundController::PlaySoundWithSource("YouWin" + VoiceOver, "Voice");
    // From here the win goes either to the map location being played or to the leaderboard, not to
    // both.
    if (MapHandler::PlayingLocation) {
        MapHandler::PlayingLocation->AddWin();
    } else {
        CloudLeaderboardHandler::Instance->AddWin(kind.isEvent ? 1 : 0, 1);
    }
    if (!kind.isEvent) StatsHandler::Instance->AddGameWon(kind.isSinglePlayer, kind.mode);
    DailyTaskController::Instance->GameWon(kind.isSinglePlayer, kind.mode, kind.isEvent,
                                           kind.withFriends);
}

void GameController::ShowRewardsThenResults(bool isWin) {
    const Action showResults = Guard(this, [this, isWin] { ShowGameOverUI(isWin); });
    // At most one reward step is started: an owed prize that is shown takes over showResults, and
    // the location is then not asked. Whoever is given the callback decides when the results
    // screen opens.
    if (CloudPublicRoomHandler::Instance->ShowOwedPrize(showResults)) return;
    if (MapHandler::PlayingLocation)
        return MapHandler::PlayingLocation->CheckForReward(showResults);
    showResults();
}

void GameController::ShowGameOverUI(bool isWin) {
    // Notices run on real time, so the match may end behind the pause screen.
    Time::Scale = 1;
    const QString result = isWin ? "Win" : "Lose";
    SoundController::PlaySoundWithSource("GameOverAfter" + result + VoiceOver, "Voice");
    // The points are counted from the local hand, so that hand must not be reset before this.
    if (GameOverUI* shown = GameOverUI::ShowUI())
        shown->SetData(isWin, GameRulesManager::CalculatePoints(isWin));
}

Routine GameController::PlayGameOverSoundsWithDelay(bool isWin, double delay) {
    AWAIT(Seconds(delay));
    // The delay has passed before this test, so a lost match waits as well and then plays nothing.
    if (!isWin) co_return;
    SoundController::PlaySound("Cheers");
    SoundController::PlaySoundWithSource("GameWin", "Sound2");
}

}  // namespace orvane
