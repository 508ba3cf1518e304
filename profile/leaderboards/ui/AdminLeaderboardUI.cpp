/*
 * Browses the rankings by group, period and date. Changing the group or the date opens a fresh
 * screen and closes this one, with the static group and dates carrying the choice over. Switching
 * the period tab stays on the screen and loads each panel once, on its first showing. The delete
 * button follows the state of the visible panel.
 */
#include "profile/leaderboards/ui/AdminLeaderboardUI.h"

#include "foundation/clock/ServerDataTimeHandler.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"

namespace orvane {
namespace {

int DaysOfPeriod(BoardPeriod period) { return period == BoardPeriod::Daily ? 1 : 7; }

/// A ranking is kept for four more periods, so that its players can come for their rewards.
bool IsOldEnoughToDelete(BoardPeriod period, const QDateTime& date) {
    constexpr int kKeptPeriods = 4, kSecondsOfDay = 86400;
    // The division drops part days, so a daily board can go after 5 full days and a weekly or VIP
    // one after 29.
    const qint64 days = date.secsTo(ServerDataTimeHandler::Instance->Now()) / kSecondsOfDay;
    return days > kKeptPeriods * DaysOfPeriod(period);
}

}  // namespace

AdminLeaderboardUI* AdminLeaderboardUI::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Admin/Leaderboard");
}

void AdminLeaderboardUI::Awake() {
    for (QDateTime& date : dates_) {
        if (!date.isValid()) date = ServerDataTimeHandler::Instance->Now();
    }
}

void AdminLeaderboardUI::Start() {
    StackedUI::Start();
    typeButtons->SetActive(leaderboardType);
    // The active group cannot be chosen again, which would only reopen the same boards and reset
    // the dates.
    typeButtons->toggles[leaderboardType]->interactable = false;
    typeButtons->OnToggleChange.Subscribe(this, &AdminLeaderboardUI::ChooseGroup);
    periodTabs->SetActive(shown_);
    periodTabs->OnToggleChange.Subscribe(this, &AdminLeaderboardUI::ShowPanel);
    // The tab was set before ShowPanel was subscribed, so the first panel is shown by hand.
    ShowPanel(shown_);
}

void AdminLeaderboardUI::OnButtonPressed(const QString& name) {
    if (name == "delete") {
        const LeaderboardType board = BoardOf(leaderboardType, BoardPeriod{shown_});
        CloudLeaderboardHandler::Instance->DeleteLeaderboard(board, periodKey);
    }
    // Deletion has used periodKey by now, so the screen can move on to the period before.
    if (name == "left" || name == "delete") Step(-1);
    if (name == "right") Step(1);
    StackedUI::OnButtonPressed(name);
}

void AdminLeaderboardUI::ChooseGroup(int group) {
    leaderboardType = group;
    // Must come before ShowUI, as Awake of the new screen replaces invalid dates with the current
    // one.
    dates_.fill({});
    ShowUI();
    Close();
}

void AdminLeaderboardUI::Step(int periods) {
    dates_[shown_] = dates_[shown_].addDays(periods * DaysOfPeriod(BoardPeriod{shown_}));
    // The period tab is not static, so it is handed to the next screen, whose Start reads it.
    if (AdminLeaderboardUI* next = ShowUI()) next->shown_ = shown_;
    Close();
}

void AdminLeaderboardUI::ShowPanel(int index) {
    shown_ = index;
    for (RankingListUI* panel : panels) panel->SetActive(panel == panels[index]);
    // LoadPanel fetches by this key, so it has to be set first.
    periodKey = CloudLeaderboardHandler::GetPeriodKey(BoardPeriod{index}, dates_[index]);
    deleteButton->interactable = states_[index].canDelete;
    if (!std::exchange(states_[index].isLoaded, true)) LoadPanel(index);
}

void AdminLeaderboardUI::LoadPanel(int index) {
    const LeaderboardType board = BoardOf(leaderboardType, BoardPeriod{index});
    const bool isOld = IsOldEnoughToDelete(BoardPeriod{index}, dates_[index]);
    const auto answer = [this, index, isOld](const std::optional<Ranking>& ranking) {
        panels[index]->ShowRanking(ranking);
        // ShowRanking has to run first, as it sets noplayer.
        states_[index].canDelete = isOld && !*panels[index]->noplayer;
        // The answer may arrive after a change of tab, so the button follows the visible panel and
        // not the one just loaded.
        deleteButton->interactable = states_[shown_].canDelete;
    };
    panels[index]->ShowOwnRow(board);
    CloudLeaderboardHandler::Instance->FetchLeaderboardPlayers(board, periodKey,
                                                               Guard(this, answer));
}

}  // namespace orvane
