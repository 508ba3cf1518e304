/*
 * Checks the item inventory from saved data to the panel and the store. An entry is an id
 * character followed by a count, as in S2, and the tests compare that form with what the handler,
 * the panel and the analytics report. Four tests work on the shared game fixture, while the
 * purchase test drives a device of its own because it has to restart it.
 */
#include "progression/items/InventoryHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"
#include "tests/support/Device.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using Inventory = GameTest;

TEST_F(Inventory, LoadsOverTheStartingItemsAndKeepsWhatItCan) {
    InventoryHandler& inventory = *InventoryHandler::Instance;
    // Saved entries are laid over the starting R1 and H10. In the third case R0 replaces R1, and
    // of the two S entries the later S4 wins; in the fourth the malformed entries drop out while
    // the unknown ?7 stays.
    const std::pair<const char*, const char*> cases[]{
        {"null", R"(["R1","H10"])"},
        {R"({"other":1})", R"(["R1","H10"])"},
        {R"({"II":["S3","R0","S4"]})", R"(["R0","H10","S4"])"},
        {R"({"II":["","G","Gx","G-1","G99999999999",{},"?7","L2"]})", R"(["R1","H10","?7","L2"])"},
    };
    for (const int version : {0, 1}) {
        for (const auto& [saved, expected] : cases) {
            EXPECT_TRUE(inventory.SetPurchasedData(Json::parse(saved), version)) << saved;
            EXPECT_EQ(inventory.GetPurchasedData()["II"].dump(), expected);
        }
    }
    // A string in place of the list is refused, and the counts from the last case still stand.
    EXPECT_FALSE(inventory.SetPurchasedData({{"II", "S3"}}, 1));
    EXPECT_EQ(inventory.GetItemCount('L'), 2);
    EXPECT_EQ(inventory.GetInventory().size(), 3) << "an unknown id is saved but never listed";
}

TEST_F(Inventory, ConsumesOnlyWhatIsHeld) {
    InventoryHandler& inventory = *InventoryHandler::Instance;
    EXPECT_FALSE(inventory.ConsumeItem('S'));
    EXPECT_TRUE(inventory.ConsumeItem('R'));
    EXPECT_FALSE(inventory.ConsumeItem('R'));
    EXPECT_EQ(Save()["INV"]["II"], Json({"R0", "H10"}));
    EXPECT_THAT(EventsFrom(*this, "ItemConsumed_"), ElementsAre("ItemConsumed_RenameCard"));
}

// The expected counts are 1, 2 and 4 sevenths of 7000 draws. The margin of 150 is over three
// standard deviations even for G, whose deviation is about 41.
TEST_F(Inventory, DropsFollowTheirRarity) {
    const InventoryHandler& inventory = *InventoryHandler::Instance;
    std::map<char, int> drops;
    for (int i = 0; i < 7000; ++i)
        ++drops[inventory.GetRandomDrop(RarityType::Classified)->id.toLatin1()];
    EXPECT_NEAR(drops['H'], 1000, 150);
    EXPECT_NEAR(drops['S'], 2000, 150);
    EXPECT_NEAR(drops['G'], 4000, 150);
    EXPECT_EQ(inventory.GetRandomDrop(RarityType::Rare)->id, 'L');
    EXPECT_EQ(inventory.GetRandomReward(RarityType::Rare)->id, 'H');
    EXPECT_EQ(inventory.GetRandomReward(RarityType::Legendary)->id, 'R');
}

TEST_F(Inventory, PanelFollowsWhatIsHeld) {
    // Starting items stay unless they are named, so both need a zero here to empty the panel.
    Hold(*this, {"R0", "H0"});
    const QQuickItem* panel = Create("InventoryPanel { y: 300 }");
    const double emptyHeight = panel->height();
    EXPECT_TRUE(Shows("Nothing here yet"));

    // R and H are not named this time and so return, which makes five kinds held.
    Hold(*this, {"S1", "C1200", "X1"});
    Advance(0.1);
    EXPECT_EQ(panel->height(), emptyHeight + 2 * 280);
    EXPECT_TRUE(Shows("1,200"));
    Press("Item:X");
    EXPECT_TRUE(Shows("DOUBLE XP"));
}

TEST(ItemStore, SellsOnlyForTheFullPriceAndThePurchaseSurvivesARestart) {
    Device device;
    device.ReachMenu();
    // The 299 coins are one short of the price of G, and the 1700 cash leaves 200 after S is
    // bought.
    device.SetWallet(1700, 299);
    device.Press("Options");
    device.Press("More", 0);
    EXPECT_FALSE(device.CanTap("Item:L")) << "it has no price";

    const Json before = Belongings(device);
    device.Press("Item:G");
    EXPECT_TRUE(device.Shows("Buy this item with 300 Coins?"));
    device.Press("Purchase");
    EXPECT_TRUE(device.Shows("NOT ENOUGH COINS"));
    EXPECT_TRUE(device.Shows("You don't have enough coins to purchase this item."));
    device.Press("No");
    device.WaitUntil([&] { return !device.HasScreen("ItemPurchaseUI"); });
    EXPECT_EQ(Belongings(device), before);

    device.Press("Item:S");
    device.Press("Purchase");
    EXPECT_THAT(EventsFrom(device, "ItemPurchased_"),
                ElementsAre("ItemPurchased_SilverScratchCard"));
    device.Press("Close");
    EXPECT_TRUE(device.CanTap("Item:S")) << "the inventory lists it at once";

    device.Restart();
    device.ReachMenu();
    EXPECT_EQ(Held(device, 'S'), 1);
    EXPECT_EQ(device.Cash(), 200);
}

}  // namespace
}  // namespace orvane::test
