/*
 * Follows multiplier cards from the choice before a match to the payout after it. The choice is
 * kept in the static ItemMultipliersHandler::appliedMultipliers and costs nothing until the match
 * loads, when the cards that are held get spent and count for that match. The last test buys
 * cards, restarts, and compares a raised match with the plain one that follows.
 */
#include "progression/items/ItemMultipliersHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

using Multipliers = GameTest;

void ApplyMultiplier(Driver& device, const std::string& id) {
    device.Press("AddMultiplier");
    device.Press("Item:" + id);
}

TEST_F(Multipliers, PanelTakesOneCardOfEachKind) {
    Press("SinglePlayer");
    Press("AddMultiplier");
    EXPECT_TRUE(Shows("NO MULTIPLIER AVAILABLE"));
    Press("Yes");
    WaitForScreen("ItemsStoreUI");
    Hold(*this, {"C1", "D1", "X1"});
    Advance(0.3);
    Press("Close");

    ApplyMultiplier(*this, "C");
    Press("AddMultiplier");
    // C and D both raise cash, so one shuts out the other; X raises experience and can still be
    // added.
    EXPECT_FALSE(CanTap("Item:D"));
    Press("Item:X");
    EXPECT_FALSE(CanTap("AddMultiplier"));

    Press("Close");
    Press("SinglePlayer");
    // The choice outlives leaving the screen, and removing C makes room for D, which lands behind
    // X.
    Press("RemoveMultiplier:C");
    ApplyMultiplier(*this, "D");
    EXPECT_THAT(ItemMultipliersHandler::appliedMultipliers, testing::ElementsAre('X', 'D'));
    EXPECT_EQ(Held(*this, 'D'), 1) << "it is spent only when the match loads";
}

TEST_F(Multipliers, OnlyCardsThatWereSpentCountAndARejoinBringsThemBack) {
    using enum ItemInfo::ItemCategory;
    Hold(*this, {"X2"});
    // C is chosen but not held, so consuming spends X alone.
    ItemMultipliersHandler::appliedMultipliers = {'C', 'X'};
    ItemMultipliersHandler::Consume();
    EXPECT_THAT(EventsFrom(*this, "MultiplierCount_"), testing::ElementsAre("MultiplierCount_1"));
    EXPECT_EQ(ItemMultipliersHandler::GetSpentMultiplier(CashMultiplier), nullptr);

    // With the choice emptied, Load has to bring the spent X back without taking a second card.
    ItemMultipliersHandler::appliedMultipliers.clear();
    ItemMultipliersHandler::Load();
    EXPECT_NE(ItemMultipliersHandler::GetSpentMultiplier(XPMultiplier), nullptr);
    EXPECT_EQ(Held(*this, 'X'), 1);

    ItemMultipliersHandler::Reset();
    ItemMultipliersHandler::Load();
    EXPECT_EQ(ItemMultipliersHandler::GetSpentMultiplier(XPMultiplier), nullptr);
}

struct MatchPayout {
    int cash, coins, experience;
};

MatchPayout WinAndCount(Driver& device) {
    const auto experience = [&] { return std::stoi(device.Save()["PRF"].value("X", "")); };
    // The result is a difference, so balances and experience from earlier matches do not count.
    const MatchPayout before{device.Cash(), device.Coins(), experience()};
    WinMatch(device);
    return {device.Cash() - before.cash, device.Coins() - before.coins,
            experience() - before.experience};
}

TEST(MultiplierMatch, BoughtCardsRaiseOneMatchAndNoOther) {
    Device device;
    device.ReachMenu();
    device.Prepare({{"PRF", {{"L", "9"}}}});
    device.SetWallet(300, 40);
    for (const char* button : {"Options", "More", "Item:D", "Purchase", "Item:X", "Purchase"}) {
        device.Press(button, 0);
    }
    device.Restart();
    device.ReachMenu();
    device.Press("SinglePlayer");
    ApplyMultiplier(device, "D");
    ApplyMultiplier(device, "X");
    ChooseMatch(device);

    // A win pays twice its points in cash, give or take a tenth, and its points in experience.
    const MatchPayout raised = WinAndCount(device);
    // The card has doubled the experience, so half of it is the points. With 100 points the cash
    // is 600, give or take 66, and the coins are 10.
    const int points = raised.experience / 2;
    EXPECT_NEAR(raised.cash, 3 * 2 * points, 3 * 2 * (points / 10 + 1));
    EXPECT_EQ(raised.coins, 2 * std::clamp(points / 20, 1, 10));
    EXPECT_EQ(Held(device, 'D') + Held(device, 'X'), 0);
    CollectRewards(device);
    EXPECT_TRUE(device.Shows("Triple Cash"));
    EXPECT_TRUE(device.Shows("Double XP"));

    device.Press("PlayAgain");
    const MatchPayout plain = WinAndCount(device);
    // Without cards experience equals points, so 100 of it goes with 200 cash, give or take 22.
    EXPECT_NEAR(plain.cash, 2 * plain.experience, 2 * (plain.experience / 10 + 1));
    EXPECT_FALSE(device.Shows("Triple Cash"));
}

}  // namespace
}  // namespace orvane::test
