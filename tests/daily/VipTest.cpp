#include "platform/engine/Stage.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

using Vip = GameTest;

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
    EXPECT_LE(PlaceOnScreen("Chat").bottom(), PlaceOnScreen("BannerAd").top());
    WinMatch(*this);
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

}  // namespace
}  // namespace orvane::test
