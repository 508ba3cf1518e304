/*
 * Spins the prize wheel through its screen and compares the segment under the pin, the prize in
 * the save and the cash in the title bar. A test that needs a certain prize looks for a seed whose
 * first random value draws it, then seeds again just before the tap. The prize is paid as the
 * wheel stops, and cutting the spin short by closing, pausing or destroying the screen must
 * neither lose nor double it.
 */
#include "platform/engine/Random.h"
#include "progression/rewards/PrizeOdds.h"
#include "progression/rewards/ui/SpinWheelUI.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"
#include "tests/support/Device.h"

namespace orvane::test {
namespace {

void OpenWheel(Driver& device, int coins) {
    device.SetWallet(0, coins);
    device.Press("Options");
    device.Press("SpinWheel");
}

/// Everything that the wheel can pay and that a new player lacks, as in "Cash 500" or "S".
std::string WheelWinnings(Driver& device) {
    std::string won;
    if (device.Cash()) won += "Cash " + std::to_string(device.Cash());
    if (device.Coins()) won += "Coins " + std::to_string(device.Coins());
    // The letter is appended once for each card held, so a card paid twice reads SS and matches no
    // entry of kWheelPrizes.
    for (const char card : {'S', 'G', 'L'}) won.append(Held(device, card), card);
    return won;
}

// Indexed by segment number, in the wording of WheelWinnings.
constexpr std::array kWheelPrizes{"S", "Cash 2000", "Coins 500", "Cash 500",
                                  "L", "Coins 100", "G",         "Cash 1000"};

class LuckyWheel : public GameTest {
protected:
    void SpinFor(int segment, const std::string& button = "PaidSpin") {
        unsigned seed = 0;
        do {
            Random::Seed(++seed);
        } while (DrawWheelSegment(Random::Value()) != segment);
        // The search has used up a value, so the seed is set again and the spin draws the one that
        // was tested.
        Random::Seed(seed);
        Tap(button);
    }

    /// The segment whose picture is nearest to the pin.
    static int SegmentUnderPin() {
        const SpinWheelUI* screen = SpinWheelUI::Instance;
        QList<QQuickItem*> segments = screen->wheel->childItems();
        segments.removeIf([](QQuickItem* item) { return !item->property("index").isValid(); });
        const auto distance = [screen](QQuickItem* segment) {
            // Measures from the pin's origin to the middle of the segment's top edge, a point that
            // turns with the wheel.
            return QLineF({}, screen->pin->mapFromItem(segment, {segment->width() / 2, 0}))
                .length();
        };
        return std::ranges::min(segments, {}, distance)->property("index").toInt();
    }
};

TEST_F(LuckyWheel, StopsOnThePrizeThatItPays) {
    OpenWheel(*this, 0);
    for (int segment = 0; segment < SpinWheelUI::prizeCount; ++segment) {
        SCOPED_TRACE(segment);
        // The wallet holds exactly the price of a spin, so whatever is there afterwards is the
        // prize.
        SetWallet(0, 200);
        Hold(*this, {});
        SpinFor(segment);
        Advance(5.9);
        EXPECT_EQ(SegmentUnderPin(), segment);
        EXPECT_FALSE(CanTap("PaidSpin"));
        WaitForScreen("RewardPopupUI");
        // Paid together with its price as the wheel stops; closing pays nothing more.
        EXPECT_EQ(WheelWinnings(*this), kWheelPrizes[segment]);
        Press("Close");
        EXPECT_EQ(WheelWinnings(*this), kWheelPrizes[segment]);
        EXPECT_EQ(EventsFrom(*this, "SpinWheelRewarded_").back(),
                  "SpinWheelRewarded_" + std::to_string(segment));
    }
}

TEST_F(LuckyWheel, TheTitleBarShowsTheCashPrizeAtCollect) {
    OpenWheel(*this, 200);
    SpinFor(1);
    WaitForScreen("RewardPopupUI");
    // Paid and saved as the wheel stops, but out of sight until collected.
    EXPECT_EQ(Cash(), 2000);
    // Marks the sound source, so that a coin sound played before collecting would show up.
    CoinSound("Button");
    EXPECT_EQ(ShownCash(*this), "0");
    EXPECT_EQ(CoinSound(), "Button");
    Press("Close");
    EXPECT_EQ(ShownCash(*this), "2,000");
    EXPECT_EQ(CoinSound(), "CoinWin");
    EXPECT_EQ(Cash(), 2000);
}

TEST_F(LuckyWheel, GivesOneFreeSpinAndThenWantsTheFullPrice) {
    Prepare(Json::object(), {{"FreeSpinAvailable", 1}});
    OpenWheel(*this, 199);
    EXPECT_FALSE(CanTap("PaidSpin"));
    SpinFor(3, "Spin");
    WaitForScreen("RewardPopupUI");
    Press("Close");
    Press("Close");

    Press("SpinWheel");
    EXPECT_FALSE(CanTap("Spin"));
    Press("PaidSpin");
    EXPECT_TRUE(Shows("You don't have enough coins to spin the wheel."));
    Advance(7);
    // Segment 3 paid 500 cash for the free spin, and the refused one left the 199 coins alone.
    EXPECT_EQ(WheelWinnings(*this), "Cash 500Coins 199");
}

TEST_F(LuckyWheel, ASpinThatIsCutShortPaysOnce) {
    const std::pair<const char*, Action> interruptions[]{
        {"closed", [this] { Press("Close"); }},
        {"minimised",
         [this] {
             Do({{"do", "pause"}}), Do({{"do", "resume"}});
         }},
        {"destroyed", [] { Destroy(SpinWheelUI::Instance); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SetWallet(0, 200);
        if (!SpinWheelUI::Instance) SpinWheelUI::ShowUI();
        WaitForControl("PaidSpin");
        SpinFor(1);
        Advance(1);
        interrupt();
        Advance(7);
        if (HasScreen("RewardPopupUI")) Press("Close");
        // An unpaid spin would leave the cash out, and a double payment would read Cash 4000.
        EXPECT_EQ(WheelWinnings(*this), "Cash 2000") << name;
    }
}

TEST(LuckyWheelRestart, ASpinPaysEvenWhenTheAppCloses) {
    Device device;
    device.ReachMenu();
    OpenWheel(device, 200);
    device.Press("PaidSpin");
    device.Restart();
    device.ReachMenu();
    // No seed is set, so any prize will do; an unpaid spin would leave an empty text or the 200
    // coins, and neither is in the list.
    EXPECT_THAT(kWheelPrizes, testing::Contains(WheelWinnings(device)));
}

}  // namespace
}  // namespace orvane::test
