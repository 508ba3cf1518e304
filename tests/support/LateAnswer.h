#pragma once

#include <optional>

#include "tests/support/Online.h"

namespace orvane::test {

/// The others of a match play it out while one device, cut off as the match began, waits for its
/// player, who answers "DISCONNECTED!" only 40 s after they are done. Then it must have taken the
/// result that the others reached for its seat, or left the match with a notice, and never played
/// on from what it held: one result on each device, one winner or team, the cut device's win
/// exactly when its seat or team won, and its final table the others'.
class LateAnswer {
public:
    /// Notes the results so far, so that only this match's count.
    LateAnswer(Party& party, int victim, bool isTeam);

    /// Plays the others' seats until they are all at their results. The seat that wins is the cut
    /// device's when `victimWins` and its seat is known, else the first other's. Whether the cut
    /// device's side won, when its seat is known.
    std::optional<bool> OthersFinish(bool victimWins);
    /// Answers 40 s after the others are done, waits for the cut device to end its match, and
    /// checks the results, given what `OthersFinish` said.
    void AnswerAndCheck(const std::optional<bool>& victimWins);

private:
    int Results(int person);
    int Wins(int person);
    bool IsAtOwnTable(int person);
    bool NoteFinalTables();
    void AdvanceNoting(double seconds);
    std::vector<Driver*> Others();
    /// The others' players answer a lost connection at once. False, to be part of a condition.
    bool AnswerOthers();

    Party& party_;
    const int victim_, people_;
    const bool isTeam_;
    std::vector<int> before_, winsBefore_;
    std::vector<std::string> names_;
    std::vector<Json> finalTables_;
    std::vector<bool> namedOthers_;
};

}  // namespace orvane::test
