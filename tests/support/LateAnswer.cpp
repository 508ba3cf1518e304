#include "tests/support/LateAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane::test {
namespace {

// Checks a tenth of a second apart: two seconds for a device back at the table to take up the
// others' latest move, in one of a few turns.
constexpr int kChecksToCatchUp = 20, kTurnsToCatchUp = 4;
constexpr double kSecondsBeforeAnswer = 40;

int AllResults(Driver& device) {
    return CountResults(device, "Won") + CountResults(device, "Lose");
}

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
    if (!match.is_object()) return -1;
    const Json& hands = match["hands"];
    for (size_t seat = 0; seat < hands.size(); ++seat) {
        if (SortedHand(hands[seat]) == SortedHand(hand)) return int(seat);
    }
    return -1;
}

/// At the table of a match under way, not at the results of one or at a scene that loads.
bool IsAtTable(Driver* device) {
    return device->CanTap("Pause") && !IsMatchOver(*device) && !device->HasScreen("PlayAgainUI");
}

/// In touch, and still dealing.
bool IsDealing(Driver& device) {
    return device.Look().scene.starts_with("game") && !device.Shows("DISCONNECTED!") &&
           TableOf(device).is_null();
}

}  // namespace

LateAnswer::LateAnswer(Party& party, int victim, bool isTeam)
    : party_(party), victim_(victim), people_(int(party.Size())), isTeam_(isTeam) {
    for (Driver* device : party_.All()) {
        names_.push_back(device->Save()["PRF"]["N"]);
        before_.push_back(AllResults(*device));
        winsBefore_.push_back(CountResults(*device, "Won"));
    }
    finalTables_.resize(people_);
    namedOthers_.assign(people_, false);
}

int LateAnswer::Results(int person) { return AllResults(party_[person]) - before_[person]; }
int LateAnswer::Wins(int person) {
    return CountResults(party_[person], "Won") - winsBefore_[person];
}

/// At a table that names none of the others: a match against bots after a search that split.
bool LateAnswer::IsAtOwnTable(int person) {
    Driver& device = party_[person];
    if (TableOf(device).is_null()) return false;
    const View view = device.Look();
    for (int other = 0; other < people_; ++other) {
        if (other != person && view.Shows(names_[other])) return false;
    }
    return true;
}

/// Keeps each device's table as its result comes, and whether it named any of the others.
bool LateAnswer::NoteFinalTables() {
    for (int person = 0; person < people_; ++person) {
        if (!finalTables_[person].is_null() || Results(person) == 0) continue;
        finalTables_[person] = TableOf(party_[person]);
        namedOthers_[person] = !finalTables_[person].is_null() && !IsAtOwnTable(person);
    }
    return false;
}

void LateAnswer::AdvanceNoting(double seconds) {
    for (; seconds > 0; seconds -= 0.1) {
        AdvanceTogether(party_.All(), 0.1);
        NoteFinalTables();
    }
}

bool LateAnswer::AnswerOthers() {
    for (Driver* device : Others()) {
        if (device->Shows("DISCONNECTED!")) device->Try({{"do", "tap"}, {"name", "Yes"}});
    }
    return false;
}

std::vector<Driver*> LateAnswer::Others() {
    std::vector<Driver*> others;
    for (int person = 0; person < people_; ++person) {
        if (person != victim_) others.push_back(&party_[person]);
    }
    return others;
}

std::optional<bool> LateAnswer::OthersFinish(bool victimWins) {
    const std::vector<Driver*> others = Others();
    // At a table of this match, not the results of the one before a rematch, and in its turns
    // rather than waiting for a state. Teams that a fault has split play at two tables.
    const auto isPlaying = [&] {
        return !AnswerOthers() && (AgreeOnTable(others) || isTeam_) &&
               std::ranges::all_of(others, [](Driver* device) {
                   return IsAtTable(device) && !TableOf(*device).is_null();
               });
    };
    // Without the device that waits, others back after a restart of the server find nobody of
    // the match, and leave it with a notice, at any moment of this: there is no result to take.
    Driver& victim = party_[victim_];
    const auto haveLeft = [&] {
        return victim.Shows("DISCONNECTED!") &&
               std::ranges::all_of(others, [](Driver* d) { return IsAtMenu(*d); });
    };
    WaitTogether(
        party_.All(), [&] { return isPlaying() || haveLeft(); }, 90, "the others' deal");
    if (haveLeft()) return std::nullopt;
    // A cut device that came back in time deals a moment later; its hand tells its seat.
    for (double waited = 0; waited < 8 && IsDealing(victim); waited += 0.1) {
        AdvanceTogether(party_.All(), 0.1);
    }
    const Json own = victim.State().value("match", Json());
    const Json reference = others.front()->State().value("match", Json());
    // It has left the match since, as one back from a fault at the load may.
    if (reference.is_null()) return std::nullopt;
    // The cut device's seat as the reference numbers it.
    const int victimSeat = own.is_null() ? -1 : SeatOf(reference, own["hands"][0]);
    const int winner = victimWins && victimSeat >= 0 ? victimSeat : 0;
    // A hand changed behind the match's back reaches the room's state with that seat's next
    // move. Changed between its last move and the test of its hand, as the dealer's after the
    // first discard, it would win at a table that no state given to a returning device shows.
    // A cut device back at the table takes up each move a moment after the others.
    const auto isInStep = [&] {
        return IsAtTable(&victim) && !victim.Shows("DISCONNECTED!") &&
               AgreeOnTable({others.front(), &victim});
    };
    const auto isAnothersTurn = [&] {
        const Json match = others.front()->State().value("match", Json());
        return !AnswerOthers() && (haveLeft() || match.is_null() || match["active"] != winner);
    };
    for (int turns = 0; turns < kTurnsToCatchUp; ++turns) {
        PlayUntil(party_.All(), isAnothersTurn, 60);
        for (int checks = 0; checks < kChecksToCatchUp && !isInStep() && isAnothersTurn();
             ++checks) {
            AdvanceTogether(party_.All(), 0.1);
        }
        if (isInStep()) break;
    }
    PlayUntil(party_.All(), isAnothersTurn, 60);
    if (haveLeft()) return std::nullopt;
    // On every device that plays this table with the others, the cut one too if it came back
    // in time: a hand changed on the others alone would set it apart from the room. One that
    // is out of touch keeps what it held, so that it cannot end a match of its own as theirs
    // ends.
    // Of teams split between two tables, those at the other play on apart.
    // A move on its way sets a device of the same table apart for a moment: only one that stays
    // apart is at another table.
    std::vector<Driver*> atTable, elsewhere;
    for (int checks = 0;; ++checks) {
        atTable.clear();
        elsewhere.clear();
        for (Driver* device : others) {
            (AgreeOnTable({others.front(), device}) ? atTable : elsewhere).push_back(device);
        }
        if (elsewhere.empty() || checks == kChecksToCatchUp) break;
        AdvanceTogether(party_.All(), 0.1);
    }
    if (isInStep()) atTable.push_back(&victim);
    const Json match = others.front()->State().value("match", Json());
    if (match.is_null()) return std::nullopt;
    const Json hand = match["hands"][winner];
    for (Driver* device : atTable) {
        device->Do({{"do", "rig"}, {"seat", SeatOf(device->State().value("match", Json()), hand)}});
    }
    // At the other table, the first one's seat wins, if it is not in the middle of a turn.
    if (!elsewhere.empty()) {
        const Json first = elsewhere.front()->State().value("match", Json());
        for (Driver* device : first.is_null() ? std::vector<Driver*>() : elsewhere) {
            const int seat = SeatOf(device->State().value("match", Json()), first["hands"][0]);
            device->Try({{"do", "rig"}, {"seat", seat}});
        }
    }
    PlayUntil(
        party_.All(),
        [&] {
            return !NoteFinalTables() && !AnswerOthers() &&
                   (haveLeft() ||
                    std::ranges::all_of(others, [](Driver* d) { return IsMatchOver(*d); }));
        },
        300);
    // In two seats, the one that the reference does not play.
    const int seat = people_ == 2 ? 1 : victimSeat;
    if (seat < 0) return std::nullopt;
    return winner == seat || (isTeam_ && winner == (seat + 2) % 4);
}

void LateAnswer::AnswerAndCheck(const std::optional<bool>& victimWins) {
    AdvanceNoting(kSecondsBeforeAnswer);
    Driver& victim = party_[victim_];
    if (victim.Shows("DISCONNECTED!")) victim.Tap("Yes");
    WaitTogether(
        party_.All(),
        [&] {
            return !NoteFinalTables() &&
                   (Results(victim_) > 0 || IsAtMenu(victim) || IsAtOwnTable(victim_));
        },
        60, "the cut device to end its match");
    // Long enough for a second result to come.
    AdvanceNoting(5);

    // One winner, or one team, at each table: of teams that a fault split there may be two.
    int winners = 0;
    for (int person = 0; person < people_; ++person) {
        EXPECT_LE(Results(person), 1) << person;
        winners += Wins(person);
        int atTable = 0;
        for (int other = 0; other < people_; ++other) {
            const bool isSame = Results(other) > 0 && finalTables_[other] == finalTables_[person];
            if (Results(person) > 0 && isSame) atTable += Wins(other);
        }
        EXPECT_LE(atTable, isTeam_ ? 2 : 1) << person;
    }
    if (!isTeam_) {
        EXPECT_LE(winners, 1);
    }
    if (Results(victim_) == 1 && victimWins) {
        EXPECT_EQ(Wins(victim_), *victimWins ? 1 : 0);
    }
    // A result at a table with others is theirs, not that of a match played on from its own.
    if (Results(victim_) == 1 && namedOthers_[victim_]) {
        bool isShared = false;
        for (int other = 0; other < people_; ++other) {
            isShared = isShared || (other != victim_ && Results(other) > 0 &&
                                    finalTables_[other] == finalTables_[victim_]);
        }
        EXPECT_TRUE(isShared) << "a result of a table that no other device ended";
    }
}

}  // namespace orvane::test
