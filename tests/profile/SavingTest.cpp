/*
 * Kills the game, takes away its storage or damages its files, and checks after a restart that the
 * player finds the progress last shown or, where that could not be written, the last good save.
 * Most tests follow one path: reach the menu, change something, stop the process, start it again
 * and compare. Kill gives the game no chance to save on its way out, so only what was already on
 * disk counts; Quit is used where the files must be at rest before a test touches them.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <random>

#include "tests/support/AccountSteps.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;

/// ORVANE_KILL_SEED replays a failure; ORVANE_KILL_ROUNDS kills more often.
int KillSetting(const char* name, int fallback) {
    // An unset variable gives the fallback. One that is set goes through atoi, which yields 0 for
    // text that does not begin with a number.
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Something a player does that changes what is saved, up to the moment that a kill may follow.
struct Deed {
    std::string name;
    /// Where the deed leaves its traces in the cloud document.
    std::vector<std::string> sections;
    /// The kill comes at most this long after the deed.
    double seconds;
    // The frames before the kill are counted from the return of this call, so it has to return as
    // soon as the deed is done.
    std::function<void(Device&, ServerProcess&)> perform;
};

// GoogleTest finds this by the namespace of Deed and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const Deed& deed, std::ostream* out) { *out << deed.name; }

/// The moment that results are up; a kill before then loses the match in play, and only that.
void Win(Device& phone, ServerProcess&) {
    CloseAllScreens(phone);
    StartMatch(phone);
    WinMatch(phone);
}

void BuyAnItem(Device& phone, ServerProcess&) {
    phone.Press("Options");
    phone.Press("More", 0);
    phone.Press("Item:S");
    phone.Tap("Purchase");
}

void SpinTheWheel(Device& phone, ServerProcess&) {
    phone.Press("Options");
    phone.Press("SpinWheel");
    phone.Tap("PaidSpin");
}

void CollectTheDailyBonus(Device& phone, ServerProcess& server) {
    // Each round moves the server on by another day, and the restart lets the game start on that
    // day, with a new bonus due.
    server.MoveDate(24h);
    phone.Restart();
    phone.ReachMenu();
    phone.WaitForScreen("DailyBonusUI");
    phone.Tap("Collect");
}

class KilledAfter : public testing::TestWithParam<Deed> {
protected:
    /// Everything the deed may change, as the player could see it.
    Json Shown() {
        // One reading serves all the sections, so that they belong to the same moment.
        const Json save = phone.Save();
        Json shown;
        for (const std::string& section : GetParam().sections) shown[section] = save[section];
        return shown;
    }

    // Declared before the phone, which needs its address. Members are destroyed in reverse order,
    // so the server also outlives the phone.
    ServerProcess server;
    Device phone{{.server = server.Url()}};
};

TEST_P(KilledAfter, LeavesWhatWasShown) {
    const int seed = KillSetting("ORVANE_KILL_SEED", 18);
    std::mt19937 random(seed);
    // Both ends are included: 8 seconds give 0 to 480 frames, and 0 kills right after the deed.
    std::uniform_int_distribution<int> frames(0, static_cast<int>(GetParam().seconds * 60));
    phone.ReachMenu();
    // Set once for all rounds, so it has to pay for every purchase and spin of the run.
    phone.SetWallet(10'000'000, 1'000'000);
    CloseAllScreens(phone);

    for (int round = 0; round < KillSetting("ORVANE_KILL_ROUNDS", 50); ++round) {
        // Each round goes on from the state that the last one left, so a failure is replayed with
        // the same seed from the first round, not by its frame alone.
        const int frame = frames(random);
        SCOPED_TRACE(::testing::Message() << "round " << round << " of seed " << seed << ", killed "
                                          << frame << " frames after the deed");
        GetParam().perform(phone, server);
        phone.Advance(frame / 60.0);
        // Read from the running game just before the kill: whatever it shows by now must already
        // be on disk.
        const Json shown = Shown();
        phone.Kill();
        phone.Restart();
        phone.ReachMenu();
        // An assertion that ends the test, since later rounds would only build on a state already
        // lost.
        ASSERT_EQ(Shown(), shown);
    }
}

// The 9 seconds of the spin reach beyond the 6 that the wheel turns, so kills fall both before and
// after it stops. The function at the end names each case after its deed, as in
// LeavesWhatWasShown/Win.
INSTANTIATE_TEST_SUITE_P(
    Deeds, KilledAfter,
    testing::Values(Deed{"Win", {"PRF", "GCR", "STS", "INV"}, 8, Win},
                    Deed{"Purchase", {"GCR", "INV"}, 1, BuyAnItem},
                    Deed{"Spin", {"GCR", "INV"}, 9, SpinTheWheel},
                    Deed{"DailyBonus", {"GCR", "INV"}, 1, CollectTheDailyBonus}),
    [](const testing::TestParamInfo<Deed>& deed) { return deed.param.name; });

/// A disk that has no room left, for the device alone: it can no longer write any file.
class FullDisk : public testing::Test {
protected:
    void Fill(bool isFull) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, so it can be raised again later. The limits are read
        // from the test's own process but set on the device's, which leaves the test free to
        // write.
        if (isFull) limit.rlim_cur = 0;
        ASSERT_EQ(::prlimit(phone.Running().Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }
    void WinWithTheNotice() {
        CloseAllScreens(phone);
        StartMatch(phone);
        WinMatch(phone);
        phone.WaitForText("PROGRESS NOT SAVED!");
        phone.Press("Yes");
    }

    ServerProcess server;
    Device phone{{.server = server.Url()}};
};

TEST_F(FullDisk, TellsThePlayerOnceKeepsTheLastSaveAndSavesOnceThereIsRoom) {
    phone.ReachMenu();
    // Taken while saving still works, so this is the cash that a restart must bring back.
    const int saved = phone.Cash();
    Fill(true);
    WinWithTheNotice();
    LeaveResults(phone);
    const int won = phone.Cash();
    EXPECT_GT(won, saved);
    phone.Advance(6);
    EXPECT_FALSE(phone.Shows("PROGRESS NOT SAVED!")) << "told only once";
    StartMatch(phone);
    EXPECT_THAT(phone.Look().scene, testing::StartsWith("game")) << "play goes on";
    phone.Kill();
    phone.Restart();
    phone.ReachMenu();
    EXPECT_EQ(phone.Cash(), saved);

    // The limit went with the killed process, and the restarted one has to be given it again.
    Fill(true);
    WinWithTheNotice();
    const int shown = phone.Cash();
    Fill(false);
    // The player does nothing in these seconds: the game itself has to try the save again once
    // there is room.
    phone.Advance(6);
    phone.Kill();
    phone.Restart();
    phone.ReachMenu();
    EXPECT_EQ(phone.Cash(), shown);
}

TEST(Wheel, ASpinCutShortByAKillCostsNothingAndWinsNothing) {
    Device phone;
    phone.ReachMenu();
    phone.SetWallet(5000, 5000);
    CloseAllScreens(phone);
    // The wheel stops after 6 s.
    for (const double seconds : {0.2, 3.1, 5.8}) {
        const Json before = phone.Save();
        phone.Press("Options");
        phone.Press("SpinWheel");
        phone.Tap("PaidSpin");
        phone.Advance(seconds);
        phone.Kill();
        phone.Restart();
        phone.ReachMenu();
        const Json after = phone.Save();
        // Neither the price nor the prize may be saved while the wheel still turns, or a kill
        // would leave one without the other.
        EXPECT_EQ(after["GCR"], before["GCR"]) << seconds;
        EXPECT_EQ(after["INV"], before["INV"]) << seconds;
        CloseAllScreens(phone);
    }
}

TEST(UnusableData, AFileSizeLimitOrAFolderThatCannotBeUsedIsToldInTheWindowAndPlayGoesOn) {
    // Stays alive for the whole test, because the last case needs a running game that holds its
    // data folder. In the second case no folder can be made, as /dev/null is not a directory.
    const Device first;
    const std::vector<std::pair<DeviceOptions, std::string>> cases{
        {{.launcher = {"prlimit", "--fsize=0"}}, "out of storage"},
        {{.moreArguments = {"--data-dir", "/dev/null/below"}}, "Cannot use the data folder"},
        {{.moreArguments = {"--data-dir", first.DataDir().Path()}}, "Another game is running"},
    };
    for (const auto& [options, reason] : cases) {
        Device phone(options);
        // Nothing has been played yet: the notice has to come up at the start, with the reason in
        // it.
        phone.WaitForText("PROGRESS NOT SAVED!");
        const std::vector<std::string> texts = phone.Look().texts;
        EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(reason)));
        phone.Press("Yes");
        phone.ReachMenu();
        CloseAllScreens(phone);
        StartMatch(phone);
        EXPECT_THAT(phone.Look().scene, testing::StartsWith("game")) << "play goes on";
    }
}

/// A save damaged at rest, as a bad sector or an editor leaves it.
class DamagedSave : public testing::Test {
protected:
    void SetUp() override {
        phone.ReachMenu();
        phone.SetWallet(4321, 1234);
        // The game has to be gone before the files are edited, or it could write over the damage.
        phone.Quit();
    }
    void Damage(const std::string& name, size_t seed) {
        const std::string path = phone.DataDir() / name;
        std::string bytes = ReadFile(path);
        std::mt19937 random(seed);
        // The file must not be empty, as size() - 1 would wrap around to a huge number.
        const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
        // An even seed cuts the file short at a random place; an odd one flips a single bit. Seed
        // 33 gives 33 % 8 = 1 and so flips the bit of value 2.
        if (seed % 2 == 0) {
            bytes.resize(at);
        } else {
            bytes[at] ^= static_cast<char>(1 << (seed % 8));
        }
        WriteFile(path, bytes);
    }

    Device phone;
};

TEST_F(DamagedSave, FallsBackToTheGoodCopy) {
    for (size_t seed = 31; seed < 35; ++seed) {
        // Seeds 31 and 32 hit AppPrefs.bin, 33 and 34 settings.json, so each file meets one
        // flipped bit and one cut.
        Damage(seed < 33 ? "AppPrefs.bin" : "settings.json", seed);
        phone.Restart();
        phone.ReachMenu();
        EXPECT_EQ(phone.Cash(), 4321) << seed;
        EXPECT_FALSE(phone.Shows("SAVE DAMAGED!"));
        phone.Quit();
    }
}

TEST_F(DamagedSave, WithNoGoodCopyLeftKeepsTheFilesAsideAndSaysSo) {
    Damage("AppPrefs.bin", 41);
    Damage("AppPrefs.good", 42);
    // Read before the restart, since the game then moves this file aside and writes a new one.
    const std::string damaged = ReadFile(phone.DataDir() / "AppPrefs.bin");
    phone.Restart();
    phone.WaitForText("SAVE DAMAGED!");
    phone.Press("Yes");
    phone.ReachMenu();
    EXPECT_EQ(phone.Cash(), 1000);
    phone.SetWallet(2000, 100);
    phone.Kill();
    phone.Restart();
    phone.ReachMenu();
    EXPECT_EQ(phone.Cash(), 2000);
    EXPECT_EQ(ReadFile(phone.DataDir() / "AppPrefs.bin.damaged"), damaged);
}

/// Something that is no file, such as a folder, stands where a save writes one of its files.
TEST_F(DamagedSave, WhatStandsInThePlaceOfAFileIsMovedAsideAndSavingGoesOn) {
    const std::filesystem::path dir = phone.DataDir().Path();
    int cash = 4321;
    for (const std::string name : {"settings.json", "settings.json.tmp", "AppPrefs.bin",
                                   "AppPrefs.bin.next", "AppPrefs.bin.next.tmp", "AppPrefs.good"}) {
        // The file has to go first, because no folder can be made where a file stands. The folder
        // inside keeps the new one from being empty, so a plain remove cannot clear it away.
        std::filesystem::remove(dir / name);
        std::filesystem::create_directories(dir / name / "inside");
        phone.Restart();
        phone.ReachMenu();
        EXPECT_EQ(phone.Cash(), cash) << name;
        // The cash grows by one each round, so each start proves that the save of the round before
        // was the one loaded.
        phone.SetWallet(++cash, 1234);
        phone.Advance(6);
        EXPECT_FALSE(phone.Shows("PROGRESS NOT SAVED!")) << name;
        phone.Kill();
        phone.Restart();
        phone.ReachMenu();
        EXPECT_EQ(phone.Cash(), cash) << name;
        EXPECT_TRUE(std::filesystem::is_directory(dir / (name + ".damaged") / "inside")) << name;
        phone.Quit();
    }
}

TEST(UnchangedSave, IsNotWrittenAgainWhenTheGameStarts) {
    Device phone;
    // The first two runs settle what a new player's first run leaves open, such as the periods
    // of the boards, which are known only once the server's date is.
    for (int run = 0; run < 2; ++run) {
        phone.Restart();
        phone.ReachMenu();
        phone.Advance(2);
        phone.Quit();
    }
    const auto lastWrites = [&] {
        std::vector<std::filesystem::file_time_type> times;
        for (const char* name : {"AppPrefs.bin", "AppPrefs.good", "settings.json"}) {
            times.push_back(std::filesystem::last_write_time(phone.DataDir().Path() / name));
        }
        return times;
    };
    const auto before = lastWrites();
    phone.Restart();
    phone.ReachMenu();
    phone.Advance(2);
    phone.Quit();
    // Writing the same bytes again would still move the time of the last write, so even a harmless
    // rewrite fails here.
    EXPECT_EQ(lastWrites(), before);
}

}  // namespace
}  // namespace orvane::test
