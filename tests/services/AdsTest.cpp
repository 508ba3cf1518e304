#include "foundation/ads/AdController.h"
#include "platform/engine/Display.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using Advertisements = GameTest;

TEST_F(Advertisements, BannerAndInterstitialsObeyTheSwitch) {
    AdController& ads = *AdController::Instance;
    ads.ShowBanner();
    ads.ShowInterstitial();
    EXPECT_FALSE(CanTap("BannerAd") || CanTap("CloseAd"));
    EXPECT_EQ(ads.GetBannerHeight(), 0);

    ads.SetIsVIPAdsDisabled(false);
    EXPECT_TRUE(CanTap("BannerAd"));
    EXPECT_EQ(ads.GetBannerHeight(), Display::Get().bannerHeight + 100);
    for (int round = 0; round < 2; ++round) {
        ads.ShowInterstitial();
        ads.ShowInterstitial();
        EXPECT_THAT(Look().controls, ElementsAre("CloseAd"));
        Press("CloseAd");
        EXPECT_TRUE(CanTap("SinglePlayer"));
    }

    ads.SetIsVIPAdsDisabled(true);
    EXPECT_FALSE(CanTap("BannerAd"));
    EXPECT_EQ(Display::Get().bannerHeight, 0);
}

TEST_F(Advertisements, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
    QList<bool> reports;
    const auto watch = [&] {
        return AdController::Instance->ShowRewardVideo([&](bool paid) { reports.append(paid); });
    };
    ASSERT_TRUE(watch());
    EXPECT_FALSE(AdController::Instance->ShowRewardVideo([](bool) { ADD_FAILURE(); }));
    Advance(5.1);
    EXPECT_TRUE(reports.isEmpty());
    Press("CloseAd");

    ASSERT_TRUE(watch());
    Advance(2);
    Do({{"do", "pause"}});
    Advance(10);
    Do({{"do", "resume"}});
    Press("CloseAd");
    Advance(6);
    EXPECT_THAT(reports, ElementsAre(true, false));
}

}  // namespace
}  // namespace orvane::test
