#include "platform/engine/Stage.h"
#include "tests/fixtures/GameTest.h"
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

}  // namespace
}  // namespace orvane::test
