#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

using ServerSite = ServerTest;

TEST_P(ServerSite, ServesConfigurationFilesLinksAndTheDate) {
    using namespace std::chrono;
    Node().SetDate(sys_days(1994y / November / 6) + 8h);
    EXPECT_THAT(Http(Here(), "GET", "/").headers, HasSubstr("Date: Sun, 06 Nov 1994 08:0"));

    Node().Configure({{"NewsUrl", "{{server}}/n.xml"}, {"PublicRoomWaitTime", nullptr}});
    Json config = Get(Here(), "/v1/config");
    EXPECT_EQ(config["NewsUrl"], Here() + "/n.xml");
    EXPECT_EQ(config["MaxLeaderboardPlayers"], 50);
    EXPECT_FALSE(config.contains("PublicRoomWaitTime"));
    WriteFile(Node().DataDir() / "config.json", "{\"half\":");
    EXPECT_EQ(Outcome(Get(Here(), "/v1/config")), "unavailable");

    EXPECT_THAT(Http(Here(), "GET", "/termsofservices.html").body, HasSubstr("Terms of use"));
    Node().WriteStatic("termsofservices.html", "See {{server}}");
    Node().WriteStatic("art/a.png", "{{server}}");
    EXPECT_EQ(Http(Here(), "GET", "/termsofservices.html?x").body, "See " + Here());
    EXPECT_EQ(Http(Here(), "GET", "/art/a.png").body, "{{server}}");
    for (const char* target : {"/../clock", "/art/../../clock", "/%2e%2e/clock", "//etc/passwd",
                               "/art", "/clock", "/l/guess", "/v1/links/\xff"}) {
        EXPECT_EQ(Http(Here(), "GET", target).status, 404) << target;
    }

    const std::string link = "https://example.org/?link=https://example.org/invited/42";
    const std::string url = Post(Here(), "links", {{"link", link}})["url"];
    const std::string code = url.substr((Here() + "/l/").size());
    EXPECT_EQ(Get(There(), "/v1/links/" + code)["link"], link);
    EXPECT_THAT(Http(There(), "GET", "/l/" + code).body, HasSubstr("You are invited"));
}

TEST_P(ServerSite, TheAnalyticsLogIsBounded) {
    const auto log = Node().DataDir() / "analytics.log";
    EXPECT_EQ(Outcome(Post(Here(), "analytics", {{"events", {"Home\n1 Forged"}}})), "bad_request");
    for (int i = 0; i < 3; ++i) {
        Post(Here(), "analytics", {{"events", {"Home", "Event" + std::to_string(i)}}});
        if (i < 2) std::filesystem::resize_file(log, 4 << 20);
    }
    EXPECT_THAT(ReadFile(log), testing::MatchesRegex("[0-9]+ Home\n[0-9]+ Event2\n"));
    EXPECT_THAT(ReadFile(log.string() + ".1").substr(0, 50), HasSubstr("Event1"));
}

ON_BOTH_SETUPS(ServerSite);

}  // namespace
}  // namespace orvane::test::wire
