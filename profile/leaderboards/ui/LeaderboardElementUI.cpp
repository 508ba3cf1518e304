/*
 * Fills one board's panel when it is enabled: the player's own row first, then the ranking once it
 * arrives, with a countdown to the end of the period refreshed in Update.
 */
#include "profile/leaderboards/ui/LeaderboardElementUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/backend/ServerHandler.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "profile/accounts/ui/RegistrationUI.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/daily/ui/VipUI.h"

namespace orvane {

void LeaderboardElementUI::OnEnable() {
    if (ServerHandler::Instance->IsAuthenticated()) offersRegistration = false;
    AnalyticsController::LogEvent(QString("LeaderboardShown_") + Info().name);
    if (isLoaded) return;
    // Without the server's date only the own row is shown. isLoaded stays false, so the next
    // enable tries again.
    if (!ServerDataTimeHandler::Instance->IsDateFetched()) return list->ShowOwnRow(Info().type);

    timerLeft.Set(CloudLeaderboardHandler::GetTimeLeft(Info().period));
    isLoaded = true;
    ShowLeaderboard();
}

void LeaderboardElementUI::ShowLeaderboard() {
    list->ShowOwnRow(Info().type);
    // The own row must already be filled, because ShowRanking finds the player by the uid kept
    // from it.
    CloudLeaderboardHandler::Instance->FetchLeaderboardPlayers(
        Info().type, Guard(this, std::bind_front(&RankingListUI::ShowRanking, list)));
}

void LeaderboardElementUI::Update() {
    timer = timerLeft.SecondsLeft() > 0 ? "ENDS IN <b>" + timerLeft.Text() + "</b>" : QString();
}

void LeaderboardElementUI::OnButtonPressed(const QString& name) {
    if (name == "Register") RegistrationUI::ShowUI();
    if (name == "Vip") VipUI::ShowUI();
}

}  // namespace orvane
