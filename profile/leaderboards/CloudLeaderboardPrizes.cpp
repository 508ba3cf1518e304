// The rank rewards of finished periods. A period is settled in the same step that grants its
// reward, so no save holds the one without the other.

#include "foundation/backend/ServerHandler.h"
#include "platform/cloud/Cloud.h"
#include "profile/ProfileHandler.h"
#include "profile/leaderboards/CloudLeaderboard.h"
#include "profile/leaderboards/ui/LeaderboardRewardPopup.h"

namespace orvane {

QStringList CloudLeaderboard::UnsettledPeriods() const {
    QStringList periods = overdue_ + QStringList(LastTime);
    periods.removeIf([this](const QString& key) { return key.isEmpty() || key >= CurrentTime; });
    return periods;
}

bool CloudLeaderboard::Settle(const QString& period) {
    if (!UnsettledPeriods().contains(period)) return false;
    overdue_.removeAll(period);
    if (LastTime == period) LastTime = CurrentTime;
    return true;
}

Routine CloudLeaderboard::CheckForPrize() {
    CheckAndResetCurrentTime();
    const QStringList periods = UnsettledPeriods();
    for (const QString& period : periods) {
        // A guest has no rank, but the owner of an account may have one after signing in again.
        if (ServerHandler::Instance->IsAuthenticated()) {
            AWAIT(LookUpRank(period));
        } else if (ProfileHandler::StoredUserId().isEmpty()) {
            Settle(period);
        }
    }
}

Routine CloudLeaderboard::LookUpRank(QString period) {
    const QString uid = ServerHandler::Instance->UserId();
    const auto reading = Cloud::Instance->documents.Get(PathOf(period));
    AWAIT(reading);
    // Another account, or the cloud's copy of this one, may take the data's place at any wait.
    const auto isOwed = [this, uid, period] {
        return uid == ServerHandler::Instance->UserId() && UnsettledPeriods().contains(period);
    };
    if (!reading.Result().Ok() || !isOwed()) co_return;

    const Ranking ranking = board_document::ParsePlayers(reading.Result().value.data);
    const auto own = std::ranges::find(ranking, uid, &LeaderboardPlayer::uid);
    if (own == ranking.end()) {
        Settle(period);
        co_return;
    }
    const Promise<bool> closed;
    LeaderboardRewardPopup::ShowUI()
        ->SetRewardRank(static_cast<int>(own - ranking.begin()) + 1, Leaderboard)
        ->SetClaim([this, isOwed, period] { return isOwed() && Settle(period); })
        ->SetOnDestroyCallback([closed] { closed.Resolve(true); });
    AWAIT(closed.GetTask());
}

}  // namespace orvane
