/*
 * Publishes feeds on a local server, restarts a simulated phone and checks what the game shows,
 * opens and reports. Feeds reaches the menu once in SetUp; a test then changes the server's files
 * and calls StartAgain, because the news is fetched by a later run. The remaining tests need no
 * server: they check the names of cached pictures and how the shared configuration is read.
 * Throughout, bad or missing input has to end in a default, a placeholder or a plain message.
 */
#include <QBuffer>

#include "foundation/xmlconfig/XmlHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Device.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {
namespace {

using testing::Contains;

std::string Png(int side) {
    QImage image(side, side, QImage::Format_Mono);
    image.fill(1);
    QBuffer bytes;
    image.save(&bytes, "PNG");
    return bytes.data().toStdString();
}

std::string Item(const std::string& title, const std::string& more = "") {
    return "<News><Title>" + title + "</Title>" + more + "</News>";
}

struct Feeds : testing::Test {
    void Publish(const std::string& items) {
        server.Configure({{"HasNews", true}});
        server.WriteStatic("news.xml", "<root><NewsUpdates>" + items + "</NewsUpdates></root>");
    }
    /// A run other than the first, whose daily check ends with the news.
    void StartAgain() {
        phone.Restart();
        phone.WaitForScreen("MainMenuUI");
        phone.Advance(2);
    }
    void SetUp() override { phone.ReachMenu(); }

    // The server has to be declared before the phone, whose initializer asks for its address, and
    // it is destroyed after it.
    ServerProcess server;
    Device phone{{.server = server.Url()}};
};

TEST_F(Feeds, NewsShowsOnceARunPagesAndObeysItsConditions) {
    // The feed holds a backslash and an n, which the game shows as a line break. The second item
    // fails its condition and is left out, so the pages run First, Guests, Last.
    Publish(Item("First", "<Description>one\\ntwo</Description>") +
            Item("Never", "<Condition>NotVIP</Condition>") +
            Item("Guests", "<Condition>notregistered</Condition>") +
            Item("Last", "<Condition>defaultavatar</Condition>"));
    StartAgain();
    EXPECT_TRUE(phone.Shows("one\ntwo"));
    EXPECT_FALSE(phone.CanTap("Left"));
    phone.Press("Right");
    EXPECT_TRUE(phone.Shows("Guests"));
    phone.Press("Right");
    EXPECT_TRUE(phone.Shows("Last"));
    EXPECT_FALSE(phone.CanTap("Right"));
    phone.Press("Close");

    // Coming back to the menu within the same run must not bring the news up again; only its
    // button does.
    for (const char* name : {"Options", "Close"}) phone.Press(name);
    EXPECT_FALSE(phone.HasScreen("NewsUpdateUI"));
    phone.Press("News");
    EXPECT_TRUE(phone.Shows("First"));
}

TEST_F(Feeds, TheButtonOfAnItemOpensItsScreenItsPageOrTheStore) {
    const std::vector<std::pair<std::string, std::string>> screens{
        {"Events", "EventsUI"},           {"avatar", "AvatarsUI"},
        {"register", "RegistrationUI"},   {"moregames", "MoreGamesUI"},
        {"leaderboard", "LeaderboardUI"}, {"options", "OptionsUI"}};
    // The item with version 1.3.10 opens the server's address instead of its own deep link, while
    // 1.3.7 leaves the item's link in force. The parts must be compared as numbers, since as text
    // 1.3.10 sorts before 1.3.7 and could not be the newer of the two.
    std::string items = Item("Update", "<Version>1.3.10</Version><DeepLink>options</DeepLink>") +
                        Item("Page",
                             "<Version>1.3.7</Version><Link>https://a.example/</Link>"
                             "<AnalyticsId>Page</AnalyticsId>");
    for (const auto& [link, screen] : screens)
        items += Item(link, "<DeepLink>" + link + "</DeepLink>");
    Publish(items);
    StartAgain();
    // This only turns to the right, so while the news stays open the titles have to be asked for
    // in the order of the feed.
    const auto act = [&](const std::string& title) {
        if (!phone.HasScreen("NewsUpdateUI")) phone.Press("News");
        while (!phone.Shows(title)) phone.Tap("Right");
        phone.Press("Action");
    };
    act("Update");
    act("Page");
    EXPECT_EQ(phone.State()["opened"], Json({server.Url() + "/", "https://a.example/"}));
    EXPECT_THAT(phone.State()["events"], Contains("NewsUpdates_Page"));
    for (const auto& [link, screen] : screens) {
        act(link);
        ASSERT_TRUE(phone.HasScreen(screen)) << link;
        phone.Press("Close");
    }
}

TEST_F(Feeds, APictureComesFromTheCacheTheSecondTime) {
    // The placeholder takes the spinner's place when the picture cannot be had, and the menu's
    // button shows the other one.
    const auto pictureArrived = [&] { return std::ranges::count(phone.Look().texts, "📰") == 1; };
    Publish(Item("Picture", "<ImageUrl>{{server}}/a.png</ImageUrl>"));
    // The order of the cases matters. Neither the bytes that are no picture nor the one of 5000 by
    // 5000 may stay in the cache, or the small one after them would not arrive. The last case
    // serves rubbish again and still shows a picture, which can only be the stored one.
    for (const auto& [bytes, arrives] : {std::pair{std::string("no picture"), false},
                                         {Png(5000), false},
                                         {Png(8), true},
                                         {"gone again", true}}) {
        server.WriteStatic("a.png", bytes);
        StartAgain();
        EXPECT_EQ(pictureArrived(), arrives) << bytes.size();
    }
}

TEST(FeedPictures, OfTheGamesOwnServerKeepTheirFileWhenItsPortChanges) {
    // The local server's port is dropped from the name, so a picture cached under one port is
    // found under another. A foreign host keeps its port.
    EXPECT_EQ(WebPicture::CacheFileName("http://127.0.0.1:4711/a.png"), "http:__127.0.0.1_a.png");
    EXPECT_EQ(WebPicture::CacheFileName("http://a.example:81/a.png"), "http:__a.example:81_a.png");
}

TEST(FeedPictures, NeverNameAFileOutsideTheFolderOrOneOfTheGames) {
    // Slashes become underscores, which leaves the dots as harmless parts of one flat name.
    EXPECT_EQ(WebPicture::CacheFileName("https://a.example/../../b.png"), "a.example_.._.._b.png");
    for (const QString& address :
         QStringList{"https://AppPrefs.bin", "https://..", "file:///etc/passwd", "settings.json",
                     "https://a/" + QString(300, 'x')}) {
        EXPECT_EQ(WebPicture::CacheFileName(address), "") << address.toStdString();
    }
}

TEST_F(Feeds, AMissingSlowMalformedOrHugeFeedMeansNoNews) {
    server.WriteStatic("malformed.xml", "<root><NewsUpdates>");
    // The title alone is 5 MiB, so this well-formed feed is refused for its size.
    server.WriteStatic("huge.xml", "<root><NewsUpdates>" + Item(std::string(5 << 20, 'x')) +
                                       "</NewsUpdates></root>");
    ReservedPort silent;
    // The port listens but sends no answer, which makes the request run into its time limit.
    silent.Listen();
    for (const std::string& address :
         {server.Url() + "/missing.xml", server.Url() + "/malformed.xml",
          server.Url() + "/huge.xml", "http://" + silent.Address()}) {
        server.Configure({{"HasNews", true}, {"NewsUrl", address}});
        StartAgain();
        phone.Press("News");
        EXPECT_TRUE(phone.Shows("No news or updates available at the moment.")) << address;
    }
}

TEST_F(Feeds, MoreGamesListsTheOthersAndFallsBackToTheShippedList) {
    const auto game = [](const std::string& title, const std::string& id, const std::string& link) {
        return "<Game><Title>" + title + "</Title><Id>" + id + "</Id><AndroidLink>" + link +
               "</AndroidLink></Game>";
    };
    // The first entry carries the game's own id and the second has no link. Both are left out, so
    // Download belongs to the third.
    server.WriteStatic("MoreGames.xml", "<root><MoreGames>" +
                                            game("Ourselves", "com.quellin.Orvane", "https://a/") +
                                            game("Unlinked", "b", "") +
                                            game("My Great Game", "c", "https://c.example/") +
                                            "</MoreGames></root>");
    StartAgain();
    for (const char* name : {"Options", "MoreGames", "Download"}) phone.Press(name);
    EXPECT_FALSE(phone.Shows("Ourselves") || phone.Shows("Unlinked"));
    EXPECT_EQ(phone.State()["opened"], Json({"https://c.example/"}));
    // The title goes into the event's name without its spaces.
    EXPECT_THAT(phone.State()["events"], Contains("Download_MyGreatGame"));

    server.Kill();
    StartAgain();
    phone.Press("Options");
    EXPECT_TRUE(phone.Shows("Lantern Tricks"));
}

using SharedConfiguration = GameTest;

TEST_F(SharedConfiguration, TakesDefaultsForWhatIsMissingAndIgnoresMalformedText) {
    XmlQuellin::XmlHandler& config = *XmlQuellin::XmlHandler::Instance;
    EXPECT_EQ(config.musicTracks.value(0).title, "Retro");
    config.Read(R"(<root><VEXO><MiniGameCoolDown>1:30</MiniGameCoolDown>
        <GameTurnTimer><baseTime>20</baseTime><boost>lots</boost></GameTurnTimer>
        <Themes><Theme><Name>Pitch Black</Name><Price>1</Price><Price>7</Price></Theme></Themes>
        <SecondsWinLossMsg><Win10><m>Small</m></Win10><Win99><m>Big</m></Win99></SecondsWinLossMsg>
        <PrizeLeaderboard><BonusPrizeReqs>-Play - Win</BonusPrizeReqs></PrizeLeaderboard>
        </VEXO></root>)");
    // This root is never closed. Reading it must leave the values of the text before it in place.
    config.Read("<root>");
    config.LoadPrizeDetails();
    // 1:30 is read as minutes and seconds, 60 + 30. The boost is no number and keeps its default
    // of 5, and of two prices the later one counts.
    EXPECT_EQ(config.MiniGameCoolDown, 90);
    EXPECT_EQ(config.timerUnit.baseTime, 20);
    EXPECT_EQ(config.timerUnit.boost, 5);
    EXPECT_EQ(config.themeUnit->GetCost(ThemeType::PitchBlack), 7);
    EXPECT_EQ(config.themeUnit->GetCost(ThemeType::Rose), 5000);
    // A win of 10 falls under Win10, and 500, above the highest bound, takes the phrase of the
    // last one.
    EXPECT_EQ(config.GetPhrase(true, 10) + config.GetPhrase(true, 500), R"("Small""Big")");
    EXPECT_EQ(config.prizeReq, "- Play\n- Win\n");
}

}  // namespace
}  // namespace orvane::test
