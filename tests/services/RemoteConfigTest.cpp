#include "foundation/BuildSettings.h"
#include "foundation/config/RemoteConfigHandler.h"
#include "foundation/push/CloudFunctionsHandler.h"
#include "foundation/review/InAppReview.h"
#include "match/ui/GameModeSelectionUI.h"
#include "tests/fixtures/CloudTest.h"

namespace orvane::test {
namespace {

class RemoteConfiguration : public CloudTest {
protected:
    void Publish(const nlohmann::json& values) {
        server_.Configure(values);
        RemoteConfigHandler::Instance->Fetch();
        Advance(1);
    }
};

TEST(Versions, CompareByTheirDottedNumbers) {
    for (const char* newer : {"1.3.10", "1.4", "10.0.0", "1.3.7.1"}) {
        EXPECT_TRUE(IsNewerVersion(newer, "1.3.7")) << newer;
    }
    for (const char* other : {"1.3.7", "1.3.7.0", "1.2.99", "", "latest"}) {
        EXPECT_FALSE(IsNewerVersion(other, "1.3.7")) << other;
    }
}

TEST_F(RemoteConfiguration, OffersAnUpdateAndThenForcesIt) {
    LaunchGame();
    EXPECT_FALSE(Shows("UPDATE!"));
    Publish({{"Version", "1.3.10"}, {"ForceVersion", "1.3.5"}});
    EXPECT_TRUE(Shows("Good news! A new version of the game is available."));
    Press("No");
    EXPECT_TRUE(CanTap("SinglePlayer"));

    Publish({{"Version", "1.4.0"}, {"ForceVersion", "1.4.0"}});
    Press("Yes");
    Press("Yes");
    EXPECT_FALSE(CanTap("SinglePlayer"));
    EXPECT_EQ(State()["opened"], Json(2, build_settings::StorePage()));
}

TEST_F(RemoteConfiguration, ANumberThatMakesNoSenseHarmsNothing) {
    LaunchGame();
    const std::pair<nlohmann::json, int> cases[] = {{1, 1}, {1LL << 40, 1}, {"many", 0}, {-7, -7}};
    for (const auto& [published, expected] : cases) {
        Publish({{"DefaultGameMode", published}});
        EXPECT_EQ(GameModeSelectionUI::DefaultGameMode, expected) << published;
    }
    Press("SinglePlayer");
    EXPECT_TRUE(CanTap("Play"));
}

TEST_F(RemoteConfiguration, FetchedValuesOutlastAnOutageAndTheRun) {
    LaunchGame();
    Publish({{"AllowReview", false}, {"AllowSendPushAll", true}, {"AllowSendPushRoom", false}});
    EXPECT_FALSE(InAppReview::AllowReview || CloudFunctionsHandler::AllowSendPushRoom);

    server_.Kill();
    CloudFunctionsHandler::AllowSendPushAll = false;
    Publish({{"AllowSendPushAll", false}});
    EXPECT_TRUE(CloudFunctionsHandler::AllowSendPushAll);
    EXPECT_TRUE(RemoteConfig().GetBool("AllowSendPushAll"));
}

}  // namespace
}  // namespace orvane::test
