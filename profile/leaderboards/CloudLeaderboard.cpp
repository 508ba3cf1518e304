/*
 * Counts the player's wins for one board and carries it from period to period. AddWin first moves
 * on to the running period, then uploads the total unless the last known ranking shows that it
 * cannot place; the reply refreshes the cached ranking or may raise the count. Replies come late,
 * so they are checked against CurrentTime before they touch the cache. The save holds the wins and
 * the period keys, but not the ranking.
 */
#include "profile/leaderboards/CloudLeaderboard.h"

#include "foundation/backend/ServerHandler.h"
#include "foundation/clock/ServerDataTimeHandler.h"
#include "platform/cloud/Cloud.h"
#include "profile/ProfileHandler.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"

namespace orvane {
namespace {

/// Keeps the save small for a player who stays signed out of their account for months.
constexpr int kMostOverduePeriods = 14;
constexpr const char* kSameAsCurrentPeriod = "=";

/// A key names a document, so nothing but digits may get into one.
bool IsPeriodKey(const QString& key) {
    // Compares with the plain digits, since QChar's own digit test accepts those of other scripts.
    // An empty key passes.
    return std::ranges::all_of(key, [](QChar digit) { return digit >= '0' && digit <= '9'; });
}

}  // namespace

QString CloudLeaderboard::GetCurrentTime() const {
    const ServerDataTimeHandler* clock = ServerDataTimeHandler::Instance;
    // While the date is unknown, this leaves CheckAndResetCurrentTime nothing to do.
    if (!clock->IsDateFetched()) return CurrentTime;
    return CloudLeaderboardHandler::GetPeriodKey(Info().period, clock->Now());
}

void CloudLeaderboard::CheckAndResetCurrentTime() {
    const QString now = GetCurrentTime();
    if (now == CurrentTime) return;
    // LastTime is still unsettled here. With LastTime 5, CurrentTime 6 and a new period 7, the 5
    // joins overdue_ and 6 becomes LastTime. Once the list is full, the newcomer is dropped.
    if (!LastTime.isEmpty() && LastTime < CurrentTime && overdue_.size() < kMostOverduePeriods) {
        overdue_.append(LastTime);
    }
    // LastTime never goes back: a clock that did would otherwise have a period paid again.
    LastTime = CurrentTime.isEmpty() ? now : std::max(LastTime, CurrentTime);
    CurrentTime = now;
    Wins = 0;
    changes_.Bump();
    ForgetRanking();
}

LeaderboardPlayer CloudLeaderboard::GetCurrentPlayer() const {
    return {ServerHandler::Instance->UserId(), ProfileHandler::Instance->Profile, Wins};
}

void CloudLeaderboard::AddWin(int winCount) {
    if (!ServerHandler::Instance->IsAuthenticated()) return;
    if (!ServerDataTimeHandler::Instance->IsDateFetched()) return;
    CheckAndResetCurrentTime();
    // Summed in 64 bits, so that a total past INT_MAX stops there instead of overflowing.
    changes_.Set(Wins, static_cast<int>(std::clamp<qint64>(qint64{Wins} + winCount, 0, INT_MAX)));
    // A tie cannot place: on a full board whose last place has 5 wins, a total of 5 is not
    // uploaded and 6 is. After ForgetRanking both values are zero, so the next win uploads.
    if (lastRank < CloudLeaderboardHandler::MaxPlayers || Wins > lowestScore) {
        UploadWin(CurrentTime);
    } else {
        players.reset();
    }
}

void CloudLeaderboard::UploadWin(const QString& docName) {
    using board_document::Placement;
    const LeaderboardPlayer entry = GetCurrentPlayer();
    const auto upload = Cloud::Instance->documents.RunTransaction(
        PathOf(docName), [entry, maxPlayers = CloudLeaderboardHandler::MaxPlayers](auto& run) {
            return board_document::Place(run, entry, maxPlayers);
        });
    upload.Then(owner_, [this, docName, uid = entry.uid](const CloudResult<Placement>& placed) {
        // The period or the account may have changed during the upload, and the reply would then
        // belong to another count.
        if (docName != CurrentTime || uid != ServerHandler::Instance->UserId()) return;
        if (placed.Ok() && placed.value.ranking) return Cache(*placed.value.ranking);
        // More wins may have been counted while the upload ran.
        changes_.Set(Wins, std::max(Wins, placed.value.adoptedWins.value_or(0)));
        // Zeroed so that the next win uploads whatever was last seen, after a failure too.
        lastRank = lowestScore = 0;
    });
}

void CloudLeaderboard::Cache(const Ranking& ranking) {
    const int places = CloudLeaderboardHandler::MaxPlayers;
    players = ranking;
    lastRank = static_cast<int>(ranking.size());
    lowestScore = lastRank >= places ? ranking[places - 1].wins : 0;
}

void CloudLeaderboard::ForgetRanking() {
    players.reset();
    lastRank = lowestScore = 0;
}

void CloudLeaderboard::FetchLeaderboardPlayers(RankingCallback callback) {
    CheckAndResetCurrentTime();
    // Answers at once from the cache; without a cached ranking or a known date, the callback gets
    // none.
    if (players || !ServerDataTimeHandler::Instance->IsDateFetched()) return callback(players);
    owner_->StartRoutine(Fetch(CurrentTime, true, std::move(callback)));
}

void CloudLeaderboard::FetchLeaderboardPlayers(const QString& docName, RankingCallback callback) {
    owner_->StartRoutine(Fetch(docName, false, std::move(callback)));
}

// The key and the callback are taken by value because the routine resumes after its caller has
// returned.
Routine CloudLeaderboard::Fetch(QString docName, bool cachePlayers, RankingCallback callback) {
    const auto reading = Cloud::Instance->documents.Get(PathOf(docName));
    AWAIT(reading);
    std::optional<Ranking> ranking;
    if (const auto& read = reading.Result(); read.Ok() && read.value.exists) {
        ranking = board_document::ParsePlayers(read.value.data);
        if (cachePlayers && docName == CurrentTime) Cache(*ranking);
    }
    callback(ranking);
}

void CloudLeaderboard::DeleteLeaderboard(const QString& docName) const {
    Cloud::Instance->documents.Delete(PathOf(docName));
}

Json CloudLeaderboard::GetLeaderboardData(Json data) const {
    data["W"] = json::Decimal(Wins);
    data["C"] = CurrentTime;
    // Overdue periods, which are rare, follow after commas. A key of their own could not be taken
    // out of the cloud copy again, since uploads merge.
    const QString last = LastTime == CurrentTime ? QString(kSameAsCurrentPeriod) : LastTime;
    // LastTime goes first, where SetLeaderboardData expects it: 6 with 4 and 5 overdue gives
    // "6,4,5".
    data["L"] = (QStringList(last) + overdue_).join(',');
    return data;
}

void CloudLeaderboard::SetLeaderboardData(const Json& data, int serializationVersion) {
    // The board is reset first and the saved values are assigned only after the last check, so no
    // half-read record stays.
    changes_.Bump();
    Wins = 0;
    LastTime = CurrentTime = GetCurrentTime();
    overdue_.clear();
    ForgetRanking();

    const bool isLegacy = serializationVersion == 0;
    const std::string prefix = Info().legacyPrefix;
    JsonReader in(data);
    const int wins = in.IntOr(isLegacy ? prefix + "W" : "W", 0);
    const QString current = in.TextOr(isLegacy ? prefix + "Y" : "C", CurrentTime);
    QStringList overdue = in.TextOr(isLegacy ? prefix + "T" : "L", current).split(',');
    // Splitting yields at least one part, even from an empty text, so there is a first to take.
    QString last = overdue.takeFirst();
    if (last == kSameAsCurrentPeriod) last = current;
    if (!in.Ok() || wins < 0 || !IsPeriodKey(current + last + overdue.join(QString()))) return;

    // The stored period may be over by now; the next CheckAndResetCurrentTime moves on from it.
    Wins = wins;
    CurrentTime = current;
    LastTime = last;
    overdue_ = overdue;
}

}  // namespace orvane
