// A device cut off as a match begins, whose player answers "DISCONNECTED!" only once the others
// have played the match out and 40 s more have passed: it takes the result that the others reached
// for its seat, or leaves the match with a notice, and never plays on from what it held. CI runs a
// few strikes; ORVANE_LATE_SWEEP=1 strikes at every half second of each start.

#include <gtest/gtest.h>

#include "tests/support/FaultyLink.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace late_answer {
namespace {

// Checks a tenth of a second apart: two seconds for a device back at the table to take up the
// others' latest move, in one of a few turns.
constexpr int kChecksToCatchUp = 20, kTurnsToCatchUp = 4;

enum class Shape { Players2, Players4, Team2v2, Rematch };

struct Strike {
    Shape shape;
    /// Seconds after the first tap of the search, or after the first vote for a rematch.
    double at;
    int victim;
    /// Whether the seat that wins is the cut device's, when it has the others' table.
    bool victimWins;
};

struct Start {
    const char* seating;
    int people;
};
Start StartOf(Shape shape) {
    switch (shape) {
        case Shape::Players4:
            return {"Players4", 3};
        case Shape::Team2v2:
            return {"Team2v2", 4};
        default:
            return {"Players2", 2};
    }
}

std::string StrikeName(const testing::TestParamInfo<Strike>& info) {
    const char* shapes[] = {"Players2", "Players4", "Team2v2", "Rematch"};
    const Strike& s = info.param;
    return std::string(shapes[int(s.shape)]) + "At" + std::to_string(int(s.at * 10)) + "Cut" +
           std::to_string(s.victim) + (s.victimWins ? "Wins" : "Loses");
}

int Results(Driver& device) { return CountResults(device, "Won") + CountResults(device, "Lose"); }

bool IsAtMenu(Driver& device) {
    const View view = device.Look();
    return view.scene == "menu" && !view.HasScreen("MultiplayerJoiningUI");
}

Json SortedHand(Json hand) {
    std::sort(hand.begin(), hand.end());
    return hand;
}

/// The seat that holds these cards, or -1.
int SeatOf(const Json& match, const Json& hand) {
    const Json& hands = match["hands"];
    for (size_t seat = 0; seat < hands.size(); ++seat) {
        if (SortedHand(hands[seat]) == SortedHand(hand)) return int(seat);
    }
    return -1;
}

class LateAnswerTest : public testing::TestWithParam<Strike> {
protected:
    void SetUp() override {
        const std::vector<std::string> urls = LinkEach(links_, server_.Url(), start_.people);
        party_.emplace(urls);
        for (Driver* device : party_->All()) names_.push_back(device->Save()["PRF"]["N"]);
        before_.assign(start_.people, 0);
        finalTables_.resize(start_.people);
        namedOthers_.assign(start_.people, false);
        winsBefore_.assign(start_.people, 0);
        if (strike_.shape != Shape::Rematch) {
            for (Driver* device : party_->All())
                SearchQuickMatch(*device, "Classic", start_.seating);
            return;
        }
        party_->StartQuickMatch();
        FinishMatch(party_->All(), 0);
        for (int person = 0; person < start_.people; ++person) {
            Device& device = (*party_)[person];
            CollectRewards(device);
            before_[person] = Results(device);
            winsBefore_[person] = CountResults(device, "Won");
        }
        party_->All().front()->Press("PlayAgain");
        // The other votes a moment later.
        AdvanceTogether(party_->All(), 0.5);
        party_->All().back()->Press("PlayAgain");
    }

    /// At a table that names none of the others: a match against bots after a search that split.
    bool IsAtOwnTable(int person) {
        Driver& device = (*party_)[person];
        if (TableOf(device).is_null()) return false;
        const View view = device.Look();
        for (int other = 0; other < start_.people; ++other) {
            if (other != person && view.Shows(names_[other])) return false;
        }
        return true;
    }

    /// At the table of a match under way, not at the results of one or at a scene that loads.
    static bool IsAtTable(Driver* device) {
        return device->CanTap("Pause") && !IsMatchOver(*device) &&
               !device->HasScreen("PlayAgainUI");
    }

    /// In touch, and still dealing.
    static bool IsDealing(Driver& device) {
        return device.Look().scene.starts_with("game") && !device.Shows("DISCONNECTED!") &&
               TableOf(device).is_null();
    }

    /// Keeps each device's table as its result comes, and whether it named any of the others.
    bool NoteFinalTables() {
        for (int person = 0; person < start_.people; ++person) {
            if (!finalTables_[person].is_null() || ResultsOf(person) == 0) continue;
            finalTables_[person] = TableOf((*party_)[person]);
            namedOthers_[person] = !finalTables_[person].is_null() && !IsAtOwnTable(person);
        }
        return false;
    }
    void AdvanceNoting(double seconds) {
        for (; seconds > 0; seconds -= 0.1) {
            AdvanceTogether(party_->All(), 0.1);
            NoteFinalTables();
        }
    }

    std::vector<Driver*> Others() {
        std::vector<Driver*> others;
        for (int person = 0; person < start_.people; ++person) {
            if (person != strike_.victim) others.push_back(&(*party_)[person]);
        }
        return others;
    }
    int ResultsOf(int person) { return Results((*party_)[person]) - before_[person]; }
    int WinsOf(int person) { return CountResults((*party_)[person], "Won") - winsBefore_[person]; }

    /// Gives a complete hand to the cut device's seat, or to the first of the others, and plays the
    /// others' seats until they are all at their results. Whether the cut device's side wins, when
    /// its seat is known.
    std::optional<bool> OthersFinish() {
        const std::vector<Driver*> others = Others();
        // At a table of this match, not the results of the one before a rematch.
        const auto isPlaying = [&] {
            return AgreeOnTable(others) && std::ranges::all_of(others, IsAtTable);
        };
        WaitTogether(party_->All(), isPlaying, 90, "the others' deal");
        Driver& victim = (*party_)[strike_.victim];
        // A cut device that came back in time deals a moment later; its hand tells its seat.
        for (double waited = 0; waited < 8 && IsDealing(victim); waited += 0.1) {
            AdvanceTogether(party_->All(), 0.1);
        }
        const Json own = victim.State().value("match", Json());
        const Json reference = others.front()->State()["match"];
        // The cut device's seat as the reference numbers it.
        const int victimSeat = own.is_null() ? -1 : SeatOf(reference, own["hands"][0]);
        const int winner = strike_.victimWins && victimSeat >= 0 ? victimSeat : 0;
        // A hand changed behind the match's back reaches the room's state with that seat's next
        // move. Changed between its last move and the test of its hand, as the dealer's after the
        // first discard, it would win at a table that no state given to a returning device shows.
        // A cut device back at the table takes up each move a moment after the others.
        const auto isInStep = [&] {
            return IsAtTable(&victim) && !victim.Shows("DISCONNECTED!") &&
                   AgreeOnTable({others.front(), &victim});
        };
        const auto isAnothersTurn = [&] {
            return others.front()->State()["match"]["active"] != winner;
        };
        for (int turns = 0; turns < kTurnsToCatchUp; ++turns) {
            PlayUntil(party_->All(), isAnothersTurn, 60);
            for (int checks = 0; checks < kChecksToCatchUp && !isInStep() && isAnothersTurn();
                 ++checks) {
                AdvanceTogether(party_->All(), 0.1);
            }
            if (isInStep()) break;
        }
        PlayUntil(party_->All(), isAnothersTurn, 60);
        // On every device that plays this table with the others, the cut one too if it came back
        // in time: a hand changed on the others alone would set it apart from the room. One that
        // is out of touch keeps what it held, so that it cannot end a match of its own as theirs
        // ends.
        std::vector<Driver*> atTable = others;
        if (isInStep()) atTable.push_back(&victim);
        const Json hand = others.front()->State()["match"]["hands"][winner];
        for (Driver* device : atTable) {
            device->Do({{"do", "rig"}, {"seat", SeatOf(device->State()["match"], hand)}});
        }
        PlayUntil(
            party_->All(),
            [&] {
                return !NoteFinalTables() &&
                       std::ranges::all_of(others, [](Driver* d) { return IsMatchOver(*d); });
            },
            300);
        // In two seats, the one that the reference does not play.
        const int seat = start_.people == 2 ? 1 : victimSeat;
        if (seat < 0) return std::nullopt;
        const bool isTeam = strike_.shape == Shape::Team2v2;
        return winner == seat || (isTeam && winner == (seat + 2) % 4);
    }

    const Strike strike_ = GetParam();
    const Start start_ = StartOf(strike_.shape);
    ServerProcess server_;
    std::deque<FaultyLink> links_;
    std::optional<Party> party_;
    std::vector<int> before_, winsBefore_;
    std::vector<std::string> names_;
    std::vector<Json> finalTables_;
    std::vector<bool> namedOthers_;
};

TEST_P(LateAnswerTest, TheCutDeviceTakesTheOthersResultOrLeaves) {
    AdvanceTogether(party_->All(), strike_.at);
    links_[strike_.victim].Cut();
    AdvanceTogether(party_->All(), 3);
    links_[strike_.victim].Mend();
    const std::optional<bool> victimWins = OthersFinish();

    AdvanceNoting(40);
    Driver& victim = (*party_)[strike_.victim];
    if (victim.Shows("DISCONNECTED!")) victim.Tap("Yes");
    const int person = strike_.victim;
    WaitTogether(
        party_->All(),
        [&] {
            return !NoteFinalTables() &&
                   (ResultsOf(person) > 0 || IsAtMenu(victim) || IsAtOwnTable(person));
        },
        60, "the cut device to end its match");
    // Long enough for a second result to come.
    AdvanceNoting(5);

    int winners = 0;
    for (int other = 0; other < start_.people; ++other) {
        EXPECT_LE(ResultsOf(other), 1) << other;
        winners += WinsOf(other);
    }
    EXPECT_LE(winners, strike_.shape == Shape::Team2v2 ? 2 : 1);
    if (ResultsOf(person) == 1 && victimWins) {
        EXPECT_EQ(WinsOf(person), *victimWins ? 1 : 0);
    }
    // A result at a table with the others is theirs, not that of a match played on from its own.
    const int reference = person == 0 ? 1 : 0;
    if (ResultsOf(person) == 1 && namedOthers_[person]) {
        EXPECT_EQ(finalTables_[person], finalTables_[reference]);
    }
}

std::vector<Strike> Strikes() {
    if (std::getenv("ORVANE_LATE_SWEEP")) {
        std::vector<Strike> all;
        for (const Shape shape :
             {Shape::Players2, Shape::Players4, Shape::Team2v2, Shape::Rematch}) {
            const int people = StartOf(shape).people;
            for (double at = 0; at <= 30; at += 0.5) {
                all.push_back({shape, at, int(at * 2) % people, int(at * 2) % 3 == 0});
            }
        }
        return all;
    }
    // Just before the deal, and in a rematch or a team match as the issue found them; a rematch
    // whose dealer is given the winning hand; and a device back at the table in time for the deal.
    return {{Shape::Players2, 4.5, 1, false}, {Shape::Players2, 5, 0, true},
            {Shape::Players4, 25, 2, true},   {Shape::Team2v2, 15, 3, false},
            {Shape::Rematch, 7, 1, true},     {Shape::Rematch, 5.5, 1, false},
            {Shape::Players2, 0.5, 1, false}};
}

INSTANTIATE_TEST_SUITE_P(Strike, LateAnswerTest, testing::ValuesIn(Strikes()), StrikeName);

}  // namespace
}  // namespace late_answer
}  // namespace orvane::test
