// Whole matches on a network that delays, cuts, freezes and kills. ORVANE_FAULT_SEEDS=200 makes it
// that many seeds; a failing one can be run alone by its name.

#include <gtest/gtest.h>

#include <random>

#include "tests/support/FaultyLink.h"
#include "tests/support/Online.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

enum class Fault { Delay, Cut, Freeze, Kill };
constexpr int kFaultKinds = 4, kFaultsPerMatch = 3;
constexpr double kFaultStep = 0.2;

struct Seating {
    int people;
    const char* name;
};
constexpr Seating kSeatings[] = {
    {2, "Players2"}, {3, "Players4"}, {2, "Players4"}, {2, "Players2"}, {4, "Players4"}};

class FaultTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        std::vector<std::string> urls;
        for (int person = 0; person < seating_.people; ++person) {
            urls.push_back(links_.emplace_back(server_.Url()).Url());
        }
        party_.emplace(urls, GetParam());
        party_->StartQuickMatch(jokers_ ? "Jokers" : "Classic", seating_.name);
        finalTables_.resize(party_->Size());
    }

    double Between(double least, double most) {
        return least + (most - least) * (random_() % 1000) / 1000;
    }
    bool OneIn(unsigned chances) { return random_() % chances == 0; }
    static bool HasResult(Driver& device) {
        return CountResults(device, "Won") + CountResults(device, "Lose") > 0;
    }

    /// A moment of play on every device that runs, each with a connection that stutters.
    void Step() {
        for (int person = 0; person < seating_.people; ++person) {
            Device& device = (*party_)[person];
            if (!device.IsRunning() || person == frozen_) continue;
            if (person != victim_) {
                const bool outgoing = OneIn(4);
                links_[person].Hold(outgoing, OneIn(4));
            }
            device.Advance(kFaultStep);
            if (OneIn(2) && !HasResult(device)) Act(device);
            if (finalTables_[person].is_null() && HasResult(device)) {
                finalTables_[person] = TableOf(device);
            }
        }
    }

    void Act(Device& device) {
        const View view = device.Look();
        if (view.Shows("DISCONNECTED!") || view.Shows("ACTIVE MATCH")) {
            device.Try({{"do", "tap"}, {"name", "Yes"}});
        } else if (OneIn(8)) {
            // Not the bot's choice, so that two who play one turn play it differently.
            device.Try({{"do", "tap"}, {"name", "Pile"}});
        } else if (view.CanTap("AutoPlay")) {
            device.Tap("AutoPlay");
        }
    }

    void PlayFor(double seconds) {
        for (; seconds > 0; seconds -= kFaultStep) Step();
    }

    void PlayUntil(const std::function<bool()>& condition, double seconds, const char* what) {
        for (; !condition() && seconds > 0; seconds -= kFaultStep) Step();
        if (seconds > 0) return;
        std::string report = std::string("waited in vain for ") + what + " after" + story_;
        for (Driver* device : party_->All()) {
            report += "\n" + device->Try({{"do", "look"}}).dump() + "\n" + TableOf(*device).dump();
        }
        throw std::runtime_error(report);
    }

    /// Short ones pass unnoticed; long ones outlast a turn's timer and a change of master.
    void Inflict(Fault fault, int person) {
        const double seconds = OneIn(3) ? Between(0.2, 6) : Between(15, 45);
        story_ += " fault " + std::to_string(int(fault)) + " on " + std::to_string(person) +
                  " for " + std::to_string(seconds) + " s;";
        victim_ = person;
        FaultyLink& link = links_[person];
        const bool outgoing = !OneIn(3), incoming = !outgoing || !OneIn(3);
        link.Hold(outgoing, incoming);
        if (fault == Fault::Cut || fault == Fault::Kill) {
            // What was under way in its last moments is lost.
            PlayFor(Between(0, 3));
            if (HasResult((*party_)[person])) fault = Fault::Delay;
            if (fault == Fault::Kill) (*party_)[person].Kill();
            if (fault != Fault::Delay) link.Cut();
        }
        if (fault == Fault::Freeze) frozen_ = person;
        PlayFor(seconds);
        link.Mend();
        frozen_ = victim_ = -1;
        if (fault == Fault::Kill) (*party_)[person].Restart();
    }

    bool AnybodyHasResult() { return !party_->Everybody(std::not_fn(HasResult)); }

    const Seating seating_ = kSeatings[GetParam() % std::size(kSeatings)];
    const bool jokers_ = GetParam() % 3 != 0;
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    ServerProcess server_;
    std::deque<FaultyLink> links_;
    std::optional<Party> party_;
    int victim_ = -1, frozen_ = -1;
    std::vector<Json> finalTables_;
    std::string story_;
};

TEST_P(FaultTest, DevicesAgreeAgainAndTheMatchHasOneWinner) {
    for (int count = 0; count < kFaultsPerMatch; ++count) {
        PlayFor(Between(0, 6));
        if (AnybodyHasResult()) break;
        // The first fault often strikes the master; after that, anybody may be master.
        const int person = count == 0 && OneIn(2) ? 0 : random_() % seating_.people;
        Inflict(Fault((GetParam() + count) % kFaultKinds), person);
        PlayUntil(
            [&] {
                return party_->Everybody(HasResult) ||
                       (AgreeOnTable(party_->All()) && party_->Everybody([](Driver& device) {
                           return !device.Shows("DISCONNECTED!");
                       }));
            },
            60, "the devices to agree");
    }
    PlayUntil([&] { return party_->Everybody(HasResult); }, 1500, "the end of the match");

    int winners = 0;
    for (size_t person = 0; person < party_->Size(); ++person) {
        const int won = CountResults((*party_)[person], "Won");
        EXPECT_EQ(won + CountResults((*party_)[person], "Lose"), 1) << story_;
        EXPECT_EQ(finalTables_[person], finalTables_[0]) << story_;
        winners += won;
    }
    EXPECT_FALSE(finalTables_[0].is_null());
    const bool hasBots = finalTables_[0]["hands"].size() > party_->Size();
    EXPECT_TRUE(winners == 1 || (winners == 0 && hasBots)) << winners << story_;
}

int FaultSeedCount() {
    const char* wanted = std::getenv("ORVANE_FAULT_SEEDS");
    return wanted ? std::atoi(wanted) : 3;
}

INSTANTIATE_TEST_SUITE_P(Seed, FaultTest, testing::Range(0, FaultSeedCount()));

}  // namespace
}  // namespace orvane::test
