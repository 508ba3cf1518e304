#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Revision.h"
#include "profile/leaderboards/BoardDocument.h"
#include "profile/leaderboards/LeaderboardType.h"

namespace orvane {

/// One board: the player's wins in its current period, that period's ranking, and the finished
/// periods whose rank reward is still to be settled.
class CloudLeaderboard {
public:
    /// `owner` runs the board's routines and counts its changes in `changes`; both outlive it.
    CloudLeaderboard(Component* owner, Revision& changes, LeaderboardType type)
        : Leaderboard(type), owner_(owner), changes_(changes) {}
    CloudLeaderboard(const CloudLeaderboard&) = delete;

    const LeaderboardType Leaderboard;

    /// Counts only for a signed-in player, once the server's date is known.
    void AddWin(int winCount);
    LeaderboardPlayer GetCurrentPlayer() const;

    /// The key of the period that runs now; the stored one while the server's date is unknown.
    QString GetCurrentTime() const;
    /// Moves on to the period that runs now, if it is another.
    void CheckAndResetCurrentTime();

    /// The current period, read only when it is not cached.
    void FetchLeaderboardPlayers(RankingCallback callback);
    void FetchLeaderboardPlayers(const QString& docName, RankingCallback callback);
    void DeleteLeaderboard(const QString& docName) const;

    /// Offers the reward of each finished period in turn, and ends when the last pop-up is gone.
    /// A period whose ranking cannot be read waits for the next check.
    Routine CheckForPrize();

    Json GetLeaderboardData(Json data = {}) const;
    /// What cannot be read resets the board.
    void SetLeaderboardData(const Json& data, int serializationVersion);

private:
    const BoardInfo& Info() const { return BoardInfoOf(Leaderboard); }
    DocumentPath PathOf(const QString& docName) const { return {Info().collection, docName}; }

    void UploadWin(const QString& docName);
    Routine Fetch(QString docName, bool cachePlayers, RankingCallback callback);
    void Cache(const Ranking& ranking);
    void ForgetRanking();

    // CloudLeaderboardPrizes.cpp
    Routine LookUpRank(QString period);
    /// Ends when the pop-up is gone.
    Task<bool> OfferReward(int rank, const QString& uid, const QString& period);
    QStringList UnsettledPeriods() const;
    /// Another account, or the cloud's copy of this one, may take the data's place at any wait.
    bool IsOwed(const QString& uid, const QString& period) const;
    void Settle(const QString& period);

    Component* owner_;
    /// Bumped with every change of the saved fields below.
    Revision& changes_;
    /// The period that Wins belongs to; empty until it is known.
    QString CurrentTime;
    /// Lower than CurrentTime while that finished period is unsettled.
    QString LastTime;
    /// Periods before LastTime that were still unsettled when another one ended.
    QStringList overdue_;
    int Wins = 0;

    std::optional<Ranking> players;
    // The length of the current ranking as last seen, and the wins in its last place if it was
    // full. They spare an upload that cannot place.
    int lastRank = 0;
    int lowestScore = 0;
};

}  // namespace orvane
