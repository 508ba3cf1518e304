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

bool CloudLeaderboard::IsOwed(const QString& uid, const QString& period) const {
    return uid == ServerHandler::Instance->UserId() && UnsettledPeriods().contains(period);
}

void CloudLeaderboard::Settle(const QString& period) {
    changes_.Bump();
    overdue_.removeAll(period);
    if (LastTime == period) LastTime = CurrentTime;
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
    if (!reading.Result().Ok() || !IsOwed(uid, period)) co_return;

    const Ranking ranking = board_document::ParsePlayers(reading.Result().value.data);
    const auto own = std::ranges::find(ranking, uid, &LeaderboardPlayer::uid);
    if (own == ranking.end()) {
        Settle(period);
    } else {
        AWAIT(OfferReward(static_cast<int>(own - ranking.begin()) + 1, uid, period));
    }
}

Task<bool> CloudLeaderboard::OfferReward(int rank, const QString& uid, const QString& period) {
    const auto claim = [this, uid, period] {
        if (!IsOwed(uid, period)) return false;
        Settle(period);
        return true;
    };
    const Promise<bool> closed;
    if (LeaderboardRewardPopup* shown = LeaderboardRewardPopup::ShowUI())
        shown->SetRewardRank(rank, Leaderboard)->SetClaim(claim)->SetOnDestroyCallback([closed] {
            closed.Resolve(true);
        });
    return closed.GetTask();
}

}  // namespace orvane
