// A device cut off as a match begins, whose player answers "DISCONNECTED!" only once the others
// have played the match out and 40 s more have passed: it takes the result that the others reached
// for its seat, or leaves the match with a notice, and never plays on from what it held. CI runs a
// few strikes; ORVANE_LATE_SWEEP=1 strikes at every half second of each start.

#include <gtest/gtest.h>

#include "tests/support/FaultyLink.h"
#include "tests/support/LateAnswer.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace late_answer {
namespace {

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

class LateAnswerTest : public testing::TestWithParam<Strike> {
protected:
    void SetUp() override {
        const std::vector<std::string> urls = LinkEach(links_, server_.Url(), start_.people);
        party_.emplace(urls);
        if (strike_.shape != Shape::Rematch) {
            late_.emplace(*party_, strike_.victim, strike_.shape == Shape::Team2v2);
            for (Driver* device : party_->All())
                SearchQuickMatch(*device, "Classic", start_.seating);
            return;
        }
        party_->StartQuickMatch();
        FinishMatch(party_->All(), 0);
        for (Driver* device : party_->All()) CollectRewards(*device);
        late_.emplace(*party_, strike_.victim, false);
        party_->All().front()->Press("PlayAgain");
        // The other votes a moment later.
        AdvanceTogether(party_->All(), 0.5);
        party_->All().back()->Press("PlayAgain");
    }

    const Strike strike_ = GetParam();
    const Start start_ = StartOf(strike_.shape);
    ServerProcess server_;
    std::deque<FaultyLink> links_;
    std::optional<Party> party_;
    std::optional<LateAnswer> late_;
};

TEST_P(LateAnswerTest, TheCutDeviceTakesTheOthersResultOrLeaves) {
    AdvanceTogether(party_->All(), strike_.at);
    links_[strike_.victim].Cut();
    AdvanceTogether(party_->All(), 3);
    links_[strike_.victim].Mend();
    late_->AnswerAndCheck(late_->OthersFinish(strike_.victimWins));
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
