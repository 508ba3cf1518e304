#include <gmock/gmock.h>

#include "tests/support/Device.h"
#include "tests/support/Match.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::IsSupersetOf;

/// A player who has had a first day, which was the last of a year.
class NewDay : public testing::Test {
protected:
    void SetUp() override {
        server_.SetDate(std::chrono::sys_days(2030y / 12 / 31) + 12h);
        phone_.Restart();
        phone_.ReachMenu();
        phone_.SetWallet(0, 0);
    }

    void ComeBackAfter(std::chrono::hours absence) {
        server_.MoveDate(absence);
        phone_.Restart();
        phone_.ReachMenu();
    }

    /// Whether the screen behind a button of the menu has something to collect.
    bool Offers(const std::string& button) {
        phone_.Press(button);
        const bool offers = phone_.CanTap("Collect");
        phone_.Press("Close");
        return offers;
    }

    ServerProcess server_;
    Device phone_{{.server = server_.Url()}};
};

TEST_F(NewDay, BringsTheBonusTheSpinTheVipRewardAndTasksEachOnlyOnce) {
    phone_.Prepare({{"DTS", {{"D", {"5d:9:1"}}, {"J", "1"}}}});
    EXPECT_FALSE(Offers("Gift"));
    EXPECT_FALSE(Offers("Vip"));

    ComeBackAfter(13h);
    phone_.Press("Collect");
    EXPECT_EQ(phone_.Cash(), 1000);
    EXPECT_FALSE(phone_.CanTap("Collect"));
    phone_.Press("Close");
    phone_.Press("Spin");
    phone_.WaitForScreen("RewardPopupUI", 20);
    phone_.Press("Close");
    phone_.Press("Close");

    phone_.SetWallet(0, 0);
    phone_.Press("Vip");
    phone_.Press("Collect");
    EXPECT_EQ(phone_.Cash(), 5000);
    EXPECT_EQ(phone_.Coins(), 500);
    const Json saved = phone_.Save();
    EXPECT_EQ(saved["DTS"]["D"].size(), 4);
    EXPECT_EQ(saved["DTS"]["J"], "0");

    ComeBackAfter(22h);
    EXPECT_FALSE(Offers("Gift"));
    EXPECT_FALSE(phone_.HasScreen("SpinWheelUI"));
    EXPECT_FALSE(Offers("Vip"));
    for (const char* section : {"GCR", "INV", "DTS"}) {
        EXPECT_EQ(phone_.Save()[section], saved[section]);
    }
}

TEST_F(NewDay, TheCycleWaitsForThePlayerAndWrapsAfterItsLastDay) {
    phone_.Prepare(Json::object(), {{"TodayBonusDay", 5}, {"LastCollectedBonusDay", 5}});
    ComeBackAfter(24h);
    ComeBackAfter(72h);
    phone_.Press("Collect");
    EXPECT_THAT(phone_.State()["events"], Contains("DailyBonusCollected_6"));
    EXPECT_THAT(phone_.Save()["INV"]["II"], IsSupersetOf({"S1", "G1", "L1"}));
    EXPECT_FALSE(phone_.Shows("WAIT FOR IT"));

    ComeBackAfter(24h);
    EXPECT_FALSE(phone_.Shows("COLLECTED"));
    phone_.Press("Collect");
    EXPECT_EQ(phone_.Cash(), 1000);
}

TEST_F(NewDay, ComesAtTheServersMidnightAndNotByTheDevicesClock) {
    phone_.Do({{"do", "clock"}, {"seconds", 3 * 86400}});
    EXPECT_FALSE(Offers("Vip"));
    EXPECT_FALSE(phone_.HasScreen("DailyBonusUI"));

    server_.SetDate(std::chrono::sys_days(2031y / 1 / 1) - 5min);
    ComeBackAfter(0h);
    EXPECT_FALSE(phone_.HasScreen("DailyBonusUI"));
    phone_.Press("Vip");
    phone_.Advance(300);
    phone_.Press("Close");
    EXPECT_TRUE(phone_.HasScreen("DailyBonusUI"));
}

TEST_F(NewDay, ThatBeginsAsAMatchLoadsIsAnnouncedAfterIt) {
    server_.SetDate(std::chrono::sys_days(2031y / 1 / 1) - 1min);
    ComeBackAfter(0h);
    phone_.Press("SinglePlayer");
    phone_.Advance(60);
    ChooseMatch(phone_);
    for (const char* button : {"Pause", "QuitGame", "Yes"}) phone_.Press(button);
    phone_.WaitForScreen("DailyBonusUI");
}

// Devices whose calendar a test pins to one moment count every countdown from it, whatever the
// machine's clock says, and so show the same second at every frame however far apart they start.
TEST(PinnedCalendar, GivesEveryDeviceTheSameCountdownsAtEveryFrame) {
    const DeviceOptions pinned{.moreArguments = {"--date", "2030-05-15T10:20:30Z"}};
    Device first(pinned), second(pinned);
    const std::vector<Driver*> both{&first, &second};
    AdvanceTogether(both, 6);
    for (Driver* device : both) {
        ASSERT_TRUE(device->HasScreen("MainMenuUI"));
        device->Press("No");
    }
    // To the next midnight and to the Monday that starts the next week, less the time since.
    EXPECT_TRUE(first.Shows("13:39:") && first.Shows("4:13:39:")) << first.Look().texts.front();
    for (int step = 0; step < 10; ++step) {
        AdvanceTogether(both, 0.3);
        ASSERT_EQ(first.Look().texts, second.Look().texts);
    }
}

}  // namespace
}  // namespace orvane::test
