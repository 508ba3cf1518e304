/*
 * Travels the map by its buttons: countries are bought, locations charge a fee for each match, and
 * wins fill a location until it pays and opens the next. The tests compare the coins with the
 * progress strings in the save, and the last one loads maps straight into MapHandler.
 */
#include "profile/ProfileHandler.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "progression/map/MapHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

class MapTravel : public GameTest {
protected:
    void OpenFirstCountry() {
        Press("Map");
        Press("Country", 0);
    }
    auto OpenLocations() { return std::ranges::count(Look().controls, "Location"); }
    // Each entry reads "wins-completions": the tenth win turns "9-0" into "0-1".
    Json Progress(const char* country) { return Save()["MAP"]["MP"][country]["L"]; }
};

TEST_F(MapTravel, ACompletedLocationPaysItsCoinsAndFrameAndOpensTheNext) {
    Prepare(Json::parse(R"({"MAP":{"MP":{"0":{"L":["9-0"]}}}})"));
    // Exactly the fee of 50, so the wallet is empty during the match and the 2000 below is the
    // reward alone.
    SetWallet(0, 50);
    OpenFirstCountry();
    EXPECT_EQ(OpenLocations(), 1);
    Press("Location");
    Press("Play");
    ChooseMatch(*this);
    WinMatch(*this);

    ASSERT_TRUE(HasScreen("MapRewardPopup"));
    EXPECT_EQ(Coins(), 2000);
    EXPECT_TRUE(
        AvatarFrameHandler::Instance->IsPurchased(AvatarFrameHandler::Instance->GetFrame(51)));
    // The win that completes the location starts its count over and adds the next location as
    // "0-0".
    EXPECT_EQ(Progress("0"), Json::array({"0-1", "0-0"}));
    Press("Apply");
    EXPECT_EQ(ProfileHandler::Instance->Profile.avatarFrame, 51);
    EXPECT_TRUE(HasScreen("GameOverUI"));

    LeaveResults(*this);
    // The location must be let go once the results are left.
    EXPECT_FALSE(MapHandler::PlayingLocation);
    OpenFirstCountry();
    EXPECT_EQ(OpenLocations(), 2);
}

TEST_F(MapTravel, TheFeeIsTakenExactlyOnceForEachMatch) {
    // One coin short of the fee.
    SetWallet(0, 49);
    OpenFirstCountry();
    Press("Location");
    Press("Play");
    EXPECT_TRUE(Shows("You don't have enough coins to play this location."));
    Press("Yes");

    SetWallet(0, 170);
    Press("Play");
    // Choosing a match and backing out costs nothing; the fee falls due when the match begins.
    Press("Close");
    EXPECT_EQ(Coins(), 170);

    // Each button that charges is pressed twice, as by an impatient finger.
    const auto pressTwice = [this](const char* name) {
        // The second tap's outcome is ignored, as the button may be gone by then. Two fees would
        // leave 70 of the 170 instead of 120.
        Tap(name);
        Try({{"do", "tap"}, {"name", name}});
        Advance(1);
        WaitForDeal({this});
    };
    Press("Play");
    pressTwice("Play");
    EXPECT_EQ(Coins(), 120);
    LoseMatch(*this);
    CollectRewards(*this);
    EXPECT_EQ(Progress("0"), Json::array({"0-0"}));

    // A rematch is charged like a first match, so the same two balances are tried again.
    SetWallet(0, 49);
    Press("PlayAgain");
    EXPECT_TRUE(Shows("NOT ENOUGH COINS"));
    Press("Yes");
    SetWallet(0, 170);
    pressTwice("PlayAgain");
    EXPECT_EQ(Coins(), 120);
    WinMatch(*this);
    EXPECT_EQ(Progress("0"), Json::array({"1-0"}));
}

TEST_F(MapTravel, ACountryIsBoughtAfterAConfirmation) {
    SetWallet(0, 10000);
    Press("Map");
    // Country 0 is open from the start, so the Unlock buttons begin with country 1. That one costs
    // exactly the 10000 held, and the next costs more.
    Press("Unlock", 1);
    EXPECT_TRUE(Shows("You don't have enough coins to unlock this map."));
    Press("Yes");
    Press("Unlock", 0);
    Press("No");
    EXPECT_EQ(Coins(), 10000);

    Press("Unlock", 0);
    Press("Yes");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Progress("1"), Json::array({"0-0"}));
    Press("Country", 1);
    EXPECT_TRUE(Shows("0/15"));
}

TEST_F(MapTravel, ASaveIsRestoredInPlaceAndAMalformedOneChangesNothing) {
    MapHandler& map = *MapHandler::Instance;
    const Json fresh = Json::parse(R"({"MP":{"0":{"U":"1","L":["0-0"]}}})");
    EXPECT_EQ(map.GetMapData(), fresh);

    // The reference is taken before the load and read after it, so loading must update the
    // locations where they are; building new ones would leave it dangling.
    const MapLocation& heldByAMatch = map.GetMapCountries()[2].Locations[0];
    // A missing second number counts as 0, so "7" becomes "7-0", and the unknown country 9 is
    // skipped whatever its value.
    ASSERT_TRUE(map.SetMapData(Json::parse(R"({"MP":{"2":{"U":"1","L":["3-2","7"]},"9":5}})"), 1));
    EXPECT_EQ(heldByAMatch.ToString(), "3-2");
    const Json loaded =
        Json::parse(R"({"MP":{"0":{"U":"1","L":["0-0"]},"2":{"U":"1","L":["3-2","7-0"]}}})");
    EXPECT_EQ(map.GetMapData(), loaded);

    // Loading is all or nothing: in the fourth text "1-1" is readable, but "x-1" after it means
    // that neither is applied.
    for (const char* bad :
         {R"({"MP":[]})", R"({"MP":{"0":3}})", R"({"MP":{"0":{"L":"1-1"}}})",
          R"({"MP":{"0":{"L":["1-1","x-1"]}}})", R"({"MP":{"0":{"L":["-1"]}}})"}) {
        EXPECT_FALSE(map.SetMapData(Json::parse(bad), 1)) << bad;
        EXPECT_EQ(map.GetMapData(), loaded) << bad;
    }
    // Null restores the fresh map, which also locks country 2 again.
    ASSERT_TRUE(map.SetMapData(nullptr, 0));
    EXPECT_EQ(map.GetMapData(), fresh);
}

}  // namespace
}  // namespace orvane::test
