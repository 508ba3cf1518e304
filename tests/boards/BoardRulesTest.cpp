/*
 * Checks the rules of the boards inside the game, without a server: period keys, countdowns,
 * placing an entry, prizes and reading the saved section. Time comes from date headers that the
 * tests feed in, and documents from hand-made snapshots. Results are mostly folded into short
 * strings, so that a table row can state a whole outcome.
 */
#include "foundation/clock/ServerDataTimeHandler.h"
#include "profile/ProfileHandler.h"
#include "profile/leaderboards/BoardDocument.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "profile/leaderboards/RankRewards.h"
#include "tests/boards/Boards.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using Handler = CloudLeaderboardHandler;
using BoardRules = GameTest;

TEST(BoardPeriods, WeeksAreSplitOrStretchedAtTheTurnOfTheYear) {
    const auto on = [](const char* day) {
        return QDate::fromString(day, Qt::ISODate).startOfDay(Qt::UTC);
    };
    EXPECT_EQ(Handler::GetYearMonthDayCombined(on("2024-03-05")), "20240305");
    // Weeks start on Monday, and a key never names a year to come. The week of 29 December 2025 is
    // split: 202553 up to New Year's Eve, 202601 from 1 January. That of 28 December 2026 is
    // stretched instead and stays 202653 until Sunday 3 January.
    const std::pair<const char*, const char*> weeks[] = {
        {"2024-02-26", "202409"}, {"2025-12-28", "202552"}, {"2025-12-29", "202553"},
        {"2026-01-01", "202601"}, {"2026-01-05", "202602"}, {"2026-12-28", "202653"},
        {"2027-01-03", "202653"}, {"2027-01-04", "202701"}, {"2024-12-31", "202453"},
        {"2021-01-01", "202053"}, {"2022-01-01", "202152"}, {"2023-01-01", "202252"}};
    for (const auto& [day, key] : weeks)
        EXPECT_EQ(Handler::GetYearWeekCombined(on(day)), key) << day;
}

TEST_F(BoardRules, CountdownsRunToTheMidnightThatChangesTheKey) {
    // A full week is 604,800 seconds, but from noon on 30 December 2024 only 129,600 remain, a day
    // and a half: the key changes on 1 January, in the middle of the week.
    const std::tuple<const char*, int, int> moments[] = {
        {"Sun, 05 Jan 2025 23:59:59 GMT", 1, 1},
        {"Mon, 06 Jan 2025 00:00:00 GMT", 86400, 604800},
        {"Mon, 30 Dec 2024 12:00:00 GMT", 43200, 129600}};
    for (const auto& [date, daily, weekly] : moments) {
        ServerDataTimeHandler::Instance->ReadDateHeader(date);
        EXPECT_EQ(Handler::GetDailyLeaderboardTimeLeft(), daily) << date;
        EXPECT_EQ(Handler::GetWeeklyLeaderboardTimeLeft(), weekly) << date;
    }
}

TEST_F(BoardRules, AnEntryTakesItsPlaceBelowItsEqualsOrLeavesTheBoardAlone) {
    const Json full{Entry("a", "A", 5), Entry("b", "B", 4), Entry("c", "C", 3)};
    // Of these four only the first entry is usable, its "5" being read as a number. The others are
    // no object, have a count that is no number, or lack a profile.
    const Json damaged{7, Entry("a", "A", "5"), Entry("b", "B", "many"), {{"I", "c"}, {"W", 9}}};
    const struct {
        Json board;
        const char* uid;
        int wins;
        const char* outcome;
    } cases[] = {
        {nullptr, "x", 0, "wrote x0"},     {full, "x", 3, "kept a5b4c3"},
        {full, "x", 4, "wrote a5b4x4"},    {full, "c", 5, "wrote a5c5b4"},
        {full, "b", 4, "kept adopting 4"}, {full, "a", 2, "kept adopting 5"},
        {damaged, "x", 1, "wrote a5x1"},   {"no list", "x", 1, "wrote x1"},
    };
    for (const auto& [board, uid, wins, expected] : cases) {
        // The snapshot stands in for the server's document, and a replacement is set only if Place
        // wants to write.
        Transaction run{.snapshot = {.exists = true, .data = {{"players", board}}}};
        const auto placed =
            board_document::Place(run, {uid, ProfileHandler::Instance->Profile, wins}, 3);
        QString outcome = run.replacement ? "wrote " : "kept ";
        if (placed.adoptedWins) outcome += "adopting " + QString::number(*placed.adoptedWins);
        for (const LeaderboardPlayer& player : placed.ranking.value_or(Ranking())) {
            outcome += player.uid + QString::number(player.wins);
        }
        EXPECT_EQ(outcome, expected) << board << ' ' << uid;
    }
}

TEST_F(BoardRules, ABoardKeepsItsRowsWhateverItsDocumentHolds) {
    Json players = Json::array();
    // The wins fall from 2,400 to 1, so the first hundred rows, p0 to p99, are also the best.
    for (int i = 0; i < 2400; ++i) players.push_back(Entry("p" + std::to_string(i), "P", 2400 - i));
    const Ranking ranking = board_document::ParsePlayers({{"players", players}});
    ASSERT_EQ(ranking.size(), board_document::kKeptRows);
    EXPECT_LE(board_document::kKeptRows, 100) << "as many rows as a screen draws at once";
    EXPECT_EQ(ranking.last().uid, "p99");
}

TEST(BoardRewards, FollowTheBandsUpToTheBoardsSize) {
    // Spells a prize as card ids with their amounts, then the coins: "L2 S2 200" is two L cards,
    // two S cards and 200 coins.
    const auto reward = [](int rank, LeaderboardType type) {
        const ChallengeRewards prize = RankReward(rank, type);
        QString text;
        for (const ScratchCard& cards : prize.ScratchCards)
            text += cards.Id + QString::number(cards.Amount) + ' ';
        return text + QString::number(prize.Coins);
    };
    EXPECT_EQ(reward(1, LeaderboardType::DailyMap), "L2 S2 200");
    EXPECT_EQ(reward(10, LeaderboardType::WeeklyEvents), "S1 300");
    EXPECT_EQ(reward(11, LeaderboardType::Vip), "S1 300");
    EXPECT_EQ(reward(26, LeaderboardType::VipMap), "100");
    // Ranks 50 and 51 lie on either side of the last band's end.
    EXPECT_EQ(reward(50, LeaderboardType::Daily), "20");
    EXPECT_EQ(reward(51, LeaderboardType::Daily), "0");
}

TEST_F(BoardRules, TheSectionIsReadBoardByBoardInEitherLayout) {
    ServerDataTimeHandler::Instance->ReadDateHeader("Wed, 06 Mar 2024 12:00:00 GMT");
    const auto reread = [](const char* text, int version) {
        Handler::Instance->SetLeaderboardData(Json::parse(text), version);
        return Handler::Instance->GetLeaderboardData();
    };
    // What a board falls back to when its part cannot be read: no wins, the current period and
    // "=".
    const Json fresh{{"W", "0"}, {"C", kThisWeek}, {"L", "="}};
    Json section =
        reread(R"({"GD": {"W": "3", "C": "20240305", "L": "="}, "GW": {"W": "x"}, "GV": 4,
                              "EW": {"W": "1", "C": "../users/a"}})",
               1);
    // Yesterday's key is kept, not renewed, when the section is read.
    EXPECT_EQ(section["GD"].dump(), R"({"W":"3","C":"20240305","L":"="})");
    // Each is damaged in its own way: a count that is no number, a part that is no object, a
    // period that is no key, and a part left out. None of them harms its neighbours or GD.
    for (const char* key : {"GW", "GV", "EW", "MV"}) EXPECT_EQ(section[key], fresh) << key;
    EXPECT_FALSE(ProfileHandler::Instance->ShouldOverwriteOrMergeAll);

    // Version 0 is the flat layout: W, Y and T become the count, period and L of GW, and PVW the
    // count of MV. Reading it also raises the flag that the newer layout left down.
    section = reread(R"({"W": "2", "Y": "202409", "T": "202408", "PVW": "6"})", 0);
    EXPECT_EQ(section["GW"].dump(), R"({"W":"2","C":"202409","L":"202408"})");
    EXPECT_EQ(section["MV"]["W"], "6");
    EXPECT_TRUE(ProfileHandler::Instance->ShouldOverwriteOrMergeAll);
}

}  // namespace
}  // namespace orvane::test
