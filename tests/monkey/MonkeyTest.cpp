// Plays at random. ORVANE_MONKEY_SEED and ORVANE_MONKEY_ACTIONS choose another or a longer run.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>
#include <set>

#include "tests/support/AccountSteps.h"
#include "tests/support/Device.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/Subnet.h"

namespace orvane::test {
namespace {

// Drives one simulated device against a server with random actions, and fails when an action
// throws a runtime error or a balance goes below zero. Each turn of the test looks at the screen,
// rolls for an action and sends it through Attempt, which keeps the latest commands for the
// failure message. At intervals it also checks the wallet and makes its way back to the menu. At
// the end it restarts the device and compares parts of the save. The seed feeds both the device
// and the generator behind the choices made here.
int MonkeySetting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

class Monkey : public testing::Test {
protected:
    // One roll of 0 to 999 is tested against rising limits, so each band is as wide as the gap to
    // the limit before it: 3 to 12 pauses, one turn in a hundred. On the menu, 13 to 24 fall
    // through to the plain wait.
    void Act() {
        const View view = phone.Look();
        screensSeen.insert(view.screens.begin(), view.screens.end());
        const int roll = Below(1000);
        if (roll < 3) return StartOnTheNextDay();
        if (roll < 13) return PauseAndResume();
        if (roll < 25 && view.scene != "menu") return Attempt({{"do", "rig"}, {"seat", Below(2)}});
        const auto control = ChooseControl(view);
        if (roll < 80 || !control) return phone.Advance(Below(20) / 10.0);
        if (roll < 100) {
            Attempt({{"do", "key"}, {"key", "Escape"}});
        } else if (roll < 160) {
            Attempt({{"do", "drag"}, {"name", *control}, {"path", RandomPath()}});
        } else if (roll < 260) {
            Attempt({{"do", "type"}, {"name", *control}, {"text", RandomText()}});
        } else {
            // Controls may share a name, so a tap also needs an index. The name came from this
            // same view, so the count is at least 1, as Below requires.
            const auto twins = static_cast<int>(std::ranges::count(view.controls, *control));
            Attempt({{"do", "tap"}, {"name", *control}, {"index", Below(twins)}});
        }
        // Often too short for the fade or the slide that the action has started.
        phone.Advance(std::array{0.0, 0.05, 0.25, 0.25, 0.6}[Below(5)]);
    }

    /// Gets back to the bare menu as a player would who wants nothing but to leave.
    void FindTheWayOut() {
        for (int step = 0; step < 200; ++step) {
            const View view = phone.Look();
            if (view.CanTap("SinglePlayer")) return;
            const bool isQuitting = view.Shows("QUIT GAME?") && view.CanTap("Yes");
            // Each look taps only the first of these that can be tapped. A dialog with both
            // answers is thus declined, unless it asks about quitting, and one that offers only
            // Yes is accepted.
            for (const char* exit :
                 {isQuitting ? "Yes" : "No", "Yes", "Home", "QuitGame", "Close", "CloseAd",
                  "CloseChat", "Hide", "Collect", "Ok", "Scratch", "Cancel", "Pause"}) {
                if (!view.CanTap(exit)) continue;
                Attempt({{"do", "tap"}, {"name", exit}});
                break;
            }
            phone.Advance(0.7);
        }
        throw std::runtime_error("no way out of " + phone.Try({{"do", "look"}}).dump());
    }

    void CheckTheBalances() {
        const Json wallet = phone.Save()["GCR"];
        for (const Json& balance : wallet) ASSERT_GE(std::stoi(balance.get<std::string>()), 0);
    }

    // Members are initialised in the order they are declared: the seed must precede the device and
    // the generator, and the server must precede the device that takes its address.
    const int seed = MonkeySetting("ORVANE_MONKEY_SEED", 1);
    /// LAN play broadcasts, and takes a port that other tests may be using: it is tried only on a
    /// network of the test's own, entered before the server and the device start.
    const bool hasOwnNetwork = Subnet::Enter();
    ServerProcess server;
    Device phone{{.server = server.Url(), .seed = seed}};
    std::set<std::string> screensSeen;
    std::deque<std::string> lastActions;

private:
    // Both ends of the distribution are inclusive, so this gives 0 to limit - 1, and limit must be
    // at least 1.
    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }

    /// Favours what it has tried least, which leads it ever deeper.
    std::optional<std::string> ChooseControl(const View& view) {
        const std::string screen = view.screens.empty() ? "" : view.screens.back();
        std::vector<double> weights;
        for (const std::string& name : view.controls) {
            const auto twins = std::ranges::count(view.controls, name);
            const bool isBarred = name == "Lan" && !hasOwnNetwork;
            // Three untried twins weigh 1/3 each, together as much as one untried control. After
            // one try of their name they weigh 1/6 each.
            weights.push_back(isBarred ? 0 : 1.0 / twins / (1 + tries_[screen + name]));
        }
        // Also true when there are no controls at all. The distribution below needs at least one
        // weight above zero.
        if (std::ranges::count(weights, 0.0) == std::ssize(weights)) return std::nullopt;
        std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
        const std::string& name = view.controls[pick(random_)];
        ++tries_[screen + name];
        return name;
    }

    Json RandomPath() {
        Json path = Json::array();
        for (int n = 1 + Below(8); n > 0; --n) path.push_back({Below(900) - 450, Below(900) - 450});
        return path;
    }

    std::string RandomText() {
        const std::vector<std::string> texts{"",
                                             "Monkey",
                                             EmailOf("Monkey"),
                                             kTestPassword,
                                             "-1\n",
                                             "🦊 :: ;; <b><size=999>",
                                             "%1\n",
                                             std::string(120, 'W')};
        return texts[Below(static_cast<int>(texts.size()))];
    }

    /// A control may refuse; a template may not complain.
    void Attempt(const Json& command) {
        // Recorded before it is sent, so a command that throws is the last one in the failure
        // message.
        lastActions.push_back(command.dump());
        if (lastActions.size() > 12) lastActions.pop_front();
        const std::string error = phone.Try(command).value("error", "");
        if (error.starts_with("QML")) throw std::runtime_error(error);
    }

    void PauseAndResume() {
        Attempt({{"do", "pause"}});
        phone.Advance(Below(3));
        Attempt({{"do", "resume"}});
    }

    void StartOnTheNextDay() {
        server.MoveDate(std::chrono::hours(24));
        ++phone.options.seed;
        phone.Restart();
    }

    std::mt19937 random_{static_cast<unsigned>(seed)};
    std::map<std::string, int> tries_;
};

TEST_F(Monkey, BreaksNothingAndAlwaysFindsAWayOut) {
    phone.ReachMenu();
    if (seed % 2 == 1) Register(phone, "Monkey");
    phone.Prepare({{"GCR", {{"C", "20000"}, {"M", "200000"}, {"R", "200"}}}});

    const int actions = MonkeySetting("ORVANE_MONKEY_ACTIONS", 600);
    // A failed assertion in CheckTheBalances returns only from that method, so the loop itself has
    // to look for failures.
    for (int done = 1; done <= actions && !HasFailure(); ++done) {
        try {
            Act();
            if (done % 20 == 0) CheckTheBalances();
            if (done % 150 == 0) FindTheWayOut();
        } catch (const std::runtime_error& error) {
            FAIL() << "seed " << seed << ", action " << done << ": " << error.what() << "\nafter "
                   << testing::PrintToString(lastActions);
        }
    }

    FindTheWayOut();
    const Json before = phone.Save();
    phone.Restart();
    phone.ReachMenu();
    for (const char* section : {"PRF", "GCR", "INV", "PAT", "STS"}) {
        EXPECT_EQ(phone.Save()[section], before[section]) << section;
    }
    std::cout << screensSeen.size() << " kinds of screen: " << Json(screensSeen) << '\n';
}

}  // namespace
}  // namespace orvane::test
