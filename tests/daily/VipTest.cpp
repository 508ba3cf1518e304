/*
 * Covers what the VIP screen switches, opens and pays: the banner ad, the members' leaderboards
 * and the daily reward. The tests press the real buttons and then look at the screen, the recorded
 * events or the wallet. Where a state depends on the day, it is written to AppPrefs before the
 * screen is opened.
 */
#include "foundation/prefs/AppPrefs.h"
#include "foundation/wallet/Global.h"
#include "platform/engine/Stage.h"
#include "progression/items/InventoryHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

using Vip = GameTest;

// Maps an item to scene coordinates, so that items under different parents can be compared. The
// name must belong to an item that is on the stage.
QRectF PlaceOnScreen(const QString& name) {
    const QQuickItem* item = Stage::Find(name);
    return item->mapRectToScene(item->boundingRect());
}

TEST_F(Vip, TheAdsSwitchShowsAndHidesTheBannerAndTheMatchMakesRoomForIt) {
    EXPECT_FALSE(CanTap("BannerAd"));
    Press("Vip");
    Press("AdsOn");
    WaitForControl("BannerAd");
    Press("Close");

    StartMatch(*this);
    ASSERT_TRUE(CanTap("BannerAd"));
    // Scene y grows downwards, so the chat button has to end before the banner begins.
    EXPECT_LE(PlaceOnScreen("Chat").bottom(), PlaceOnScreen("BannerAd").top());
    WinMatch(*this);
    // An ad may or may not follow the match, and both are fine here.
    if (CanTap("CloseAd")) Press("CloseAd");
    LeaveResults(*this);

    Press("Vip");
    EXPECT_TRUE(CanTap("BannerAd"));
    Press("AdsOff");
    EXPECT_FALSE(CanTap("BannerAd"));
}

TEST_F(Vip, TheBoardsRowOpensTheLeaderboardOnTheMembersBoards) {
    Press("Vip");
    Press("Leaderboard");
    EXPECT_EQ(EventsFrom(*this, "LeaderboardShown_").back(), "LeaderboardShown_Vip");
    // The period stays with the members when the group changes.
    Press("Map");
    EXPECT_EQ(EventsFrom(*this, "LeaderboardShown_").back(), "LeaderboardShown_VipMap");
}

TEST_F(Vip, TheBonusPaysItsCurrenciesFirstAndTheMembershipItsItems) {
    const struct {
        const char* button;
        // The order of payment shows in this value: 5000 means the cash was there before any item,
        // 0 that the items came first.
        int cashWhenTheFirstItemCame;
    } gifts[] = {{"Gift", 5000}, {"Vip", 0}};
    // Day 4 with day 3 collected last leaves today's bonus open.
    AppPrefs::SetInt("TodayBonusDay", 4);
    AppPrefs::SetInt("LastCollectedBonusDay", 3);
    AppPrefs::SetInt("VipDailyReward", 1);
    for (const auto& [button, cashWhenTheFirstItemCame] : gifts) {
        SetWallet(0, 0);
        // Stays empty until the first inventory change; value_or then keeps that first reading
        // through later ones.
        std::optional<int> cash;
        QObject watcher;
        InventoryHandler::Instance->OnChanged.Subscribe(
            &watcher, [&cash] { cash = cash.value_or(Global::Cash); });
        Press(button);
        Press("Collect");
        EXPECT_EQ(cash, cashWhenTheFirstItemCame) << button;
        EXPECT_EQ(Global::Cash, 5000) << button;
        Press("Close");
    }
}

TEST_F(Vip, AnUnknownStateOfTheDailyRewardLeavesItsButtonAlone) {
    AppPrefs::SetInt("VipDailyReward", 7);
    Press("Vip");
    // With state 7 the button keeps its label but cannot be pressed.
    EXPECT_FALSE(Shows("WAIT FOR IT") || CanTap("Collect"));
    EXPECT_TRUE(Shows("COLLECT"));
}

}  // namespace
}  // namespace orvane::test
