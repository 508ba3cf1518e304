// Whole matches on a network that delays, cuts, freezes and kills. ORVANE_FAULT_SEEDS=200 makes it
// that many seeds, of each suite; ORVANE_START_FAULTS=all strikes at every half second of every
// shape of start, with the answer to "DISCONNECTED!" at once and late. A failing case can be run
// alone by its name. In the LateSeed suite, and the late strikes, a player answers
// "DISCONNECTED!" only once everybody else is done and 40 s more have passed.

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "tests/support/FaultyLink.h"
#include "tests/support/LateAnswer.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

enum class Fault { Delay, Cut, Freeze, Kill };
constexpr int kFaultKinds = 4, kFaultsPerMatch = 3;
constexpr double kFaultStep = 0.2;
/// Where a seed's first fault strikes; the others strike in play.
enum class Phase { Search, SeatList, Load, Deal, Rematch };
constexpr int kPhases = 5;
/// The seeds of the LateSeed suite, whose players answer a lost connection late.
constexpr int kFirstLateSeed = 1000;
constexpr double kSecondsBeforeLateAnswer = 40;

struct Seating {
    int people;
    const char* name;
};
constexpr Seating kSeatings[] = {
    {2, "Players2"}, {3, "Players4"}, {2, "Players4"}, {2, "Players2"}, {4, "Players4"}};

class FaultTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::vector<std::string> urls = LinkEach(links_, server_.Url(), seating_.people);
        party_.emplace(urls, GetParam());
        story_ = " phase " + std::to_string(int(phase_)) + ";";
        finalTables_.resize(party_->Size());
        named_.resize(party_->Size());
        resultsBefore_.assign(party_->Size(), 0);
        winsBefore_.assign(party_->Size(), 0);
        for (Driver* device : party_->All()) names_.push_back(device->Save()["PRF"]["N"]);
        const std::string mode = jokers_ ? "Jokers" : "Classic";
        if (phase_ != Phase::Rematch) {
            for (Driver* device : party_->All()) SearchQuickMatch(*device, mode, seating_.name);
            return;
        }
        party_->StartQuickMatch(mode, seating_.name);
        FinishMatch(party_->All(), 0);
        for (int person = 0; person < seating_.people; ++person) {
            Device& device = (*party_)[person];
            CollectRewards(device);
            resultsBefore_[person] = Results(device);
            winsBefore_[person] = CountResults(device, "Won");
            device.Press("PlayAgain");
        }
    }

    double Between(double least, double most) {
        return least + (most - least) * (random_() % 1000) / 1000;
    }
    bool OneIn(unsigned chances) { return random_() % chances == 0; }
    static int Results(Driver& device) {
        return CountResults(device, "Won") + CountResults(device, "Lose");
    }
    /// Of the match that the seed is about.
    bool HasResult(int person) {
        Device& device = (*party_)[person];
        return device.IsRunning() && Results(device) > resultsBefore_[person];
    }
    /// Back at the menu, having left the match or never found it.
    static bool IsAtMenu(Driver& device) {
        const View view = device.Look();
        return view.scene == "menu" && !view.HasScreen("MultiplayerJoiningUI");
    }
    /// Whom the device's table names besides its own player.
    void NoteNames(int person) {
        Device& device = (*party_)[person];
        if (TableOf(device).is_null()) return;
        const View view = device.Look();
        for (size_t other = 0; other < names_.size(); ++other) {
            if (int(other) != person && view.Shows(names_[other])) named_[person].insert(other);
        }
    }
    /// Its player has yet to answer: it waits, and is waited for by nobody.
    bool IsAwaitingAnswer(Driver& device) const {
        return !lateAnswerIsDue_ && device.Shows("DISCONNECTED!");
    }
    /// Every device is at a result, back at the menu, or at a table that all whom it names and who
    /// have not left share.
    bool HasSettled() {
        for (int person = 0; person < seating_.people; ++person) {
            Device& device = (*party_)[person];
            if (!device.IsRunning()) return false;
            if (HasResult(person) || IsAtMenu(device)) continue;
            const bool isDisconnected = device.Shows("DISCONNECTED!");
            if (IsAwaitingAnswer(device)) continue;
            const Json table = TableOf(device);
            if (table.is_null() || isDisconnected) return false;
            for (int other : named_[person]) {
                Device& named = (*party_)[other];
                // One who has left is played by the master.
                const bool isAway = IsAtMenu(named) || IsAwaitingAnswer(named);
                if (named.IsRunning() && !isAway && TableOf(named) != table) return false;
            }
        }
        return true;
    }

    /// A moment of play on every device that runs, each with a connection that stutters.
    void Step() {
        NoteLateAnswer();
        for (int person = 0; person < seating_.people; ++person) {
            Device& device = (*party_)[person];
            if (!device.IsRunning() || person == frozen_) continue;
            if (person != victim_) {
                const bool outgoing = OneIn(4);
                links_[person].Hold(outgoing, OneIn(4));
            }
            device.Advance(kFaultStep);
            const bool hasResult = HasResult(person);
            if (OneIn(2) && !hasResult) Act(device);
            if (!hasResult && OneIn(4)) NoteNames(person);
            if (finalTables_[person].is_null() && hasResult) finalTables_[person] = TableOf(device);
        }
    }

    /// In the LateSeed suite, a player who lost the connection answers once all the others have a
    /// result, are back at the menu or wait for their own answer, and some time more has passed.
    void NoteLateAnswer() {
        clock_ += kFaultStep;
        if (lateAnswerIsDue_) return;
        const bool othersAreDone = party_->Everybody([&](Driver& device) {
            return device.Shows("DISCONNECTED!") || IsAtMenu(device) ||
                   device.Look().HasScreen("GameOverUI");
        });
        if (!othersAreDone) return;
        if (othersDoneAt_ < 0) othersDoneAt_ = clock_;
        lateAnswerIsDue_ = clock_ - othersDoneAt_ >= kSecondsBeforeLateAnswer;
    }

    void Act(Device& device) {
        const View view = device.Look();
        if (view.Shows("DISCONNECTED!") && !lateAnswerIsDue_) return;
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
            if (HasResult(person)) fault = Fault::Delay;
            if (fault == Fault::Kill) (*party_)[person].Kill();
            if (fault != Fault::Delay) link.Cut();
        }
        if (fault == Fault::Freeze) frozen_ = person;
        PlayFor(seconds);
        link.Mend();
        frozen_ = victim_ = -1;
        if (fault == Fault::Kill) {
            (*party_)[person].Restart();
            resultsBefore_[person] = winsBefore_[person] = 0;
        }
    }

    bool AnybodyHasResult() {
        for (int person = 0; person < seating_.people; ++person) {
            if (HasResult(person)) return true;
        }
        return false;
    }
    bool IsOver() {
        for (int person = 0; person < seating_.people; ++person) {
            if (!HasResult(person) && !IsAtMenu((*party_)[person])) return false;
        }
        return true;
    }

    /// Plays on until the moment of the seed's phase.
    void ReachPhase() {
        const auto anybody = [&](const std::function<bool(Driver&)>& condition) {
            return !party_->Everybody(std::not_fn(condition));
        };
        switch (phase_) {
            case Phase::Search:
                return PlayFor(Between(0, 15));
            case Phase::SeatList:
                return PlayUntil(
                    [&] {
                        return anybody([](Driver& d) { return d.Shows("ALL PLAYERS JOINED."); });
                    },
                    40, "the seat list");
            case Phase::Load:
                return PlayUntil(
                    [&] {
                        return anybody(
                            [](Driver& d) { return d.Look().scene.starts_with("game"); });
                    },
                    40, "the load");
            case Phase::Deal:
                return PlayUntil(
                    [&] { return anybody([](Driver& d) { return !TableOf(d).is_null(); }); }, 50,
                    "the deal");
            case Phase::Rematch:
                return PlayFor(Between(0, 1.5));
        }
    }

    const Seating seating_ = kSeatings[GetParam() % std::size(kSeatings)];
    const Phase phase_ = Phase((GetParam() / kPhases + GetParam()) % kPhases);
    const bool jokers_ = GetParam() % 3 != 0;
    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    ServerProcess server_;
    std::deque<FaultyLink> links_;
    std::optional<Party> party_;
    int victim_ = -1, frozen_ = -1;
    std::vector<std::string> names_;
    std::vector<std::set<int>> named_;
    /// What the first match of a rematch left; a restart forgets it.
    std::vector<int> resultsBefore_, winsBefore_;
    std::vector<Json> finalTables_;
    std::string story_;
    /// Seconds of play so far, and when all but those who wait for their answer were done.
    double clock_ = 0, othersDoneAt_ = -1;
    bool lateAnswerIsDue_ = GetParam() < kFirstLateSeed;
};

TEST_P(FaultTest, DevicesAgreeAgainAndTheMatchHasOneWinner) {
    for (int count = 0; count < kFaultsPerMatch; ++count) {
        count == 0 ? ReachPhase() : PlayFor(Between(0, 6));
        if (AnybodyHasResult()) break;
        // The first fault often strikes the master; after that, anybody may be master.
        const int person = count == 0 && OneIn(2) ? 0 : random_() % seating_.people;
        Inflict(Fault((GetParam() + count) % kFaultKinds), person);
        // Before the deal that may take a search, the wait for a seat list and the deal's.
        PlayUntil([&] { return HasSettled(); }, count == 0 ? 120 : 60, "the devices to agree");
    }
    PlayUntil([&] { return IsOver(); }, 1500, "the end of the match");

    // Those whose tables name each other played one match, which paid one winner at most.
    for (int person = 0; person < seating_.people; ++person) {
        if (!HasResult(person)) continue;
        EXPECT_EQ(Results((*party_)[person]), resultsBefore_[person] + 1) << story_;
        EXPECT_FALSE(finalTables_[person].is_null()) << story_;
        int players = 0, winners = 0;
        for (int other = 0; other < seating_.people; ++other) {
            const bool isSame = HasResult(other) && finalTables_[other] == finalTables_[person];
            // One who left the match may have played none since.
            EXPECT_TRUE(isSame || !HasResult(other) || !named_[person].contains(other))
                << person << " names " << other << story_;
            players += isSame;
            if (isSame) winners += CountResults((*party_)[other], "Won") - winsBefore_[other];
        }
        const bool hasBots = finalTables_[person]["hands"].size() > size_t(players);
        EXPECT_TRUE(winners == 1 || (winners == 0 && hasBots)) << winners << story_;
    }
}

int FaultSeedCount() {
    const char* wanted = std::getenv("ORVANE_FAULT_SEEDS");
    // One for each phase.
    return wanted ? std::atoi(wanted) : kPhases;
}

/// As many seeds as asked for from the first, and beyond them those that found a fault of their
/// own: 68, a leader silent at the seat list after the news of its leaving had overtaken its
/// command; 76, a leader whose deal comes back to it after the others have left.
std::vector<int> SeedsFrom(int first, std::initializer_list<int> found = {}) {
    std::vector<int> seeds;
    for (int seed = first; seed < first + FaultSeedCount(); ++seed) seeds.push_back(seed);
    for (const int seed : found) {
        if (seed >= first + FaultSeedCount()) seeds.push_back(seed);
    }
    return seeds;
}

std::string SeedName(const testing::TestParamInfo<int>& info) { return std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(Seed, FaultTest, testing::ValuesIn(SeedsFrom(0, {68, 76})), SeedName);
INSTANTIATE_TEST_SUITE_P(LateSeed, FaultTest, testing::ValuesIn(SeedsFrom(kFirstLateSeed)),
                         SeedName);

/// One fault at one moment of a match's start: a link cut, the server restarted or a device
/// stopped, at every half second from the search, or from the rematch's acceptance, to the deal.
enum class Shape { Players2, Players4, Team2v2, Rematch };
enum class Blow { Cut, ServerRestart, Stop };

struct Strike {
    Shape shape;
    Blow blow;
    /// Whose link is cut, or who is stopped.
    int person;
    double seconds;
    /// Into the start.
    double at;
    /// Every link holds messages back now and then, as a loaded machine or a slow network does.
    bool delayed;
    /// The player of the device struck (the first, when the server restarts) answers
    /// "DISCONNECTED!" only once the others have played the match out, and 40 s more.
    bool late = false;
};

std::string NameOf(const testing::TestParamInfo<Strike>& info) {
    const Strike& strike = info.param;
    static const char* const shapes[] = {"Players2", "Players4", "Team2v2", "Rematch"};
    static const char* const blows[] = {"Cut", "ServerRestart", "Stop"};
    std::string name = std::string(shapes[int(strike.shape)]) + "_" + blows[int(strike.blow)];
    if (strike.blow != Blow::ServerRestart) name += std::to_string(strike.person);
    name += "For" + std::to_string(int(strike.seconds)) + "sAt" +
            std::to_string(int(strike.at * 10)) + "Tenths";
    return name + (strike.delayed ? "Delayed" : "") + (strike.late ? "Late" : "");
}

/// Every shape, fault and half second, with "OK" pressed at once and late. CI takes a few of them:
/// the first second of a search of two with every fault, where pairs used to split, and with
/// delayed links; two moments of a search of four and of teams; the last of four stopped as the
/// search ends; the faults that used to split a table of four or the players of teams; and late
/// answers to a cut as two are dealt and as a rematch is.
std::vector<Strike> Strikes() {
    const char* wanted = std::getenv("ORVANE_START_FAULTS");
    const bool isAll = wanted && std::string(wanted) == "all";
    // Up to the deal, which follows a full table's search by about 5 s.
    constexpr double kLongestStart = 7;
    std::vector<Strike> all;
    for (const Shape shape : {Shape::Players2, Shape::Players4, Shape::Team2v2, Shape::Rematch}) {
        const int people = shape == Shape::Players2 || shape == Shape::Rematch ? 2 : 4;
        std::vector<std::tuple<Blow, int, double>> blows = {{Blow::ServerRestart, 0, 1}};
        for (int person : {0, people - 1}) {
            for (double seconds : {1, 3, 8}) blows.emplace_back(Blow::Cut, person, seconds);
            blows.emplace_back(Blow::Stop, person, 5);
        }
        for (double at = 0; at <= kLongestStart; at += 0.5) {
            for (const auto& [blow, person, seconds] : blows) {
                for (const bool delayed : {false, true}) {
                    const Strike strike{shape, blow, person, seconds, at, delayed};
                    const bool isCut = blow == Blow::Cut && seconds == 3;
                    const bool isLast = person == people - 1;
                    const bool isLongCut = blow == Blow::Cut && seconds == 8;
                    // Faults that used to split a table: of four, its leader stopped or the last
                    // cut for long at once, and the last cut as the leader names the match's
                    // room; of teams, the first cut for long as the pairs meet, and the last
                    // stopped as they are led to their match; on delayed links, the last cut
                    // for a moment as its pair forms, the first cut in the room where the pairs
                    // met, the last stopped as it comes into that room, or the server restarted
                    // there; and the first cut for a moment as the table loads.
                    const bool isTeamSplit =
                        delayed
                            ? (at == 0.5 && blow == Blow::Cut && seconds == 1 && isLast) ||
                                  (at == 1 &&
                                   (isCut ? person == 0 : blow == Blow::Stop && isLast)) ||
                                  (at == 2 && blow == Blow::ServerRestart)
                            : (at == 0.5 &&
                               ((isLongCut && person == 0) || (blow == Blow::Stop && isLast))) ||
                                  (at == 3.5 && blow == Blow::Cut && seconds == 1 && person == 0);
                    const bool isSplit =
                        shape == Shape::Players4
                            ? (delayed ? at == 1.5 && isCut && isLast
                                       : at == 0.5 && (blow == Blow::Stop ? person == 0
                                                                          : isLongCut && isLast))
                            : shape == Shape::Team2v2 && isTeamSplit;
                    const bool isInCi =
                        shape == Shape::Players2
                            ? (at == 0.5 || at == 1) && (!delayed || (isCut && person == 1))
                        : shape == Shape::Rematch
                            ? false
                            : isSplit ||
                                  (!delayed && ((isCut && person == 0 && (at == 1 || at == 3)) ||
                                                (shape == Shape::Players4 && blow == Blow::Stop &&
                                                 isLast && at == 1)));
                    if (isAll || isInCi) all.push_back(strike);
                    Strike late = strike;
                    late.late = true;
                    const bool isLateInCi = isCut && person == 1 &&
                                            ((shape == Shape::Players2 && at == 4.5 && !delayed) ||
                                             (shape == Shape::Rematch && at == 5 && delayed));
                    if (isAll || isLateInCi) all.push_back(late);
                }
            }
        }
    }
    // Between two of those moments, on delayed links: a partner cut for long just after it hears
    // that its pair has formed, when it is in no room, and the transport's own tries would bring
    // it back too late; and a host cut for a moment as it names the room where the pairs meet to
    // the other host.
    all.push_back({Shape::Team2v2, Blow::Cut, 3, 8, 0.8, true});
    all.push_back({Shape::Team2v2, Blow::Cut, 0, 1, 0.9, true});
    return all;
}

class StartFaultTest : public testing::TestWithParam<Strike> {
protected:
    void SetUp() override {
        const Shape shape = GetParam().shape;
        const int people = shape == Shape::Players2 || shape == Shape::Rematch ? 2 : 4;
        const std::vector<std::string> urls = LinkEach(links_, server_.Url(), people);
        party_.emplace(urls);
        for (Driver* device : party_->All()) names_.push_back(device->Save()["PRF"]["N"]);
        const Strike& strike = GetParam();
        const int answersLate = strike.blow == Blow::ServerRestart ? 0 : strike.person;
        const bool isTeam = shape == Shape::Team2v2;
        if (shape != Shape::Rematch) {
            if (strike.late) late_.emplace(*party_, answersLate, isTeam);
            const char* seating = shape == Shape::Players2   ? "Players2"
                                  : shape == Shape::Players4 ? "Players4"
                                                             : "Team2v2";
            for (Driver* device : party_->All()) SearchQuickMatch(*device, "Classic", seating);
            return;
        }
        party_->StartQuickMatch();
        FinishMatch(party_->All(), 0);
        for (Driver* device : party_->All()) CollectRewards(*device);
        if (strike.late) late_.emplace(*party_, answersLate, isTeam);
        for (Driver* device : party_->All()) device->Press("PlayAgain");
    }

    /// A moment on every device but the stopped one, with links that stutter when asked to.
    void Step(int stopped, int cut) {
        for (size_t person = 0; person < party_->Size(); ++person) {
            if (int(person) == stopped) continue;
            if (GetParam().delayed && int(person) != cut) {
                links_[person].Hold(random_() % 3 == 0, random_() % 3 == 0);
            }
            (*party_)[person].Advance(kStep);
        }
    }
    void AdvanceFor(double seconds, int stopped = -1, int cut = -1) {
        for (; seconds > 1e-6; seconds -= kStep) Step(stopped, cut);
    }

    void Inflict() {
        const Strike& strike = GetParam();
        switch (strike.blow) {
            case Blow::Cut:
                links_[strike.person].Cut();
                AdvanceFor(strike.seconds, -1, strike.person);
                return links_[strike.person].Mend();
            case Blow::ServerRestart:
                server_.Kill();
                AdvanceFor(strike.seconds);
                return server_.Restart();
            case Blow::Stop:
                return AdvanceFor(strike.seconds, strike.person);
        }
    }

    /// The player of a device that was cut off after the deal presses "OK" at once.
    void PressOk() {
        for (Driver* device : party_->All()) {
            if (device->Shows("DISCONNECTED!")) device->Try({{"do", "tap"}, {"name", "Yes"}});
        }
    }
    std::string Looks() {
        std::string looks;
        for (Driver* device : party_->All()) looks += "\n" + device->Try({{"do", "look"}}).dump();
        return looks;
    }
    bool AreTablesTrue();
    /// Whether the device's table names that person.
    bool Names(int person, int other) { return (*party_)[person].Shows(names_[other]); }
    /// The first player whom a table of four names sits opposite the device's own.
    std::string OppositeOf(int person) {
        for (const std::string& text : (*party_)[person].Look().texts) {
            if (std::ranges::count(names_, text)) return text;
        }
        return {};
    }

    static constexpr double kStep = 0.1;
    ServerProcess server_;
    std::deque<FaultyLink> links_;
    std::optional<Party> party_;
    std::vector<std::string> names_;
    std::mt19937 random_{7};
    std::optional<LateAnswer> late_;
};

/// Those whose tables name each other share them; nobody plays a match under another's name.
bool StartFaultTest::AreTablesTrue() {
    const std::vector<Driver*> all = party_->All();
    for (size_t person = 0; person < all.size(); ++person) {
        const Json table = TableOf(*all[person]);
        if (table.is_null()) return false;
        for (size_t other = 0; other < all.size(); ++other) {
            if (other != person && Names(int(person), int(other)) && TableOf(*all[other]) != table)
                return false;
        }
    }
    return true;
}

TEST_P(StartFaultTest, ThePlayersMeetAtOneTable) {
    const Strike& strike = GetParam();
    AdvanceFor(strike.at);
    Inflict();
    for (FaultyLink& link : links_) link.Hold(false, false);
    // The struck device's seat wins at every other half second.
    if (late_) return late_->AnswerAndCheck(late_->OthersFinish(int(strike.at * 2) % 2 == 0));
    // A table of two or of four single players, or of two teams, gathers everybody again.
    const bool isOneTable = strike.shape != Shape::Rematch;
    const bool isTeams = strike.shape == Shape::Team2v2;
    const std::vector<Driver*> all = party_->All();
    // Within the search's time after the fault, as a search that the fault had not touched, and a
    // stopped device's search lasts as much longer. Teams search twice, for a partner and for the
    // other pair, and a rematch that was split takes the waits for a seat list and a deal as well.
    const double bound = !isOneTable || isTeams      ? 60
                         : strike.blow == Blow::Stop ? 25 + strike.seconds
                                                     : 20;
    for (double waited = 0; isOneTable ? !AgreeOnTable(all) : !AreTablesTrue(); waited += kStep) {
        ASSERT_LT(waited, bound) << (isOneTable ? "no one table for all:" : "a table of others:")
                                 << Looks();
        AdvanceFor(kStep);
        PressOk();
    }
    if (!isOneTable) return;
    for (size_t person = 0; person < all.size(); ++person) {
        for (size_t other = 0; other < all.size(); ++other) {
            if (other == person) continue;
            EXPECT_TRUE(Names(int(person), int(other))) << person << " does not name " << other;
        }
        // Partners sit opposite each other, whoever seats them: the first two to search pair up,
        // and the next two.
        if (isTeams) {
            EXPECT_EQ(OppositeOf(int(person)), names_[person ^ 1]) << person << Looks();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Start, StartFaultTest, testing::ValuesIn(Strikes()), NameOf);

}  // namespace
}  // namespace orvane::test
