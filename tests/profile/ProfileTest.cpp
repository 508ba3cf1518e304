/*
 * Checks the data behind the profile: how names and addresses are judged, how a peer's record is
 * read, and how the save is split into sections, marked as changed and read back. The handlers are
 * shared instances that hold the state, along with Global; most tests change them directly and
 * compare what Save() then gives. The last tests use a Device instead, because they need a process
 * that really ends and starts again.
 */
#include "foundation/backend/ServerHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/wallet/StatsHandler.h"
#include "profile/ProfileHandler.h"
#include "profile/SavedSections.h"
#include "profile/accounts/NameFilter.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "profile/avatars/ProfileAvatarHandler.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/cosmetics/ChatMessageHandler.h"
#include "progression/cosmetics/DeckBackHandler.h"
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/cosmetics/ThemesHandler.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/events/EventsHandler.h"
#include "progression/items/InventoryHandler.h"
#include "progression/map/MapHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Device.h"
#include "tests/support/Match.h"

namespace orvane::test {
namespace {

using ProfileData = GameTest;
using ProfileRules = EngineTest;

TEST_F(ProfileRules, AddressesAndNamesAreJudged) {
    for (const char* good : {"Ann.Lee@Example.COM", "a_b+c@mail-host.example.org"}) {
        EXPECT_TRUE(ProfileHandler::IsValidEmail(good)) << good;
    }
    // The faults are, in turn, nothing, a blank, a host without a dot, a host starting with a
    // hyphen, a misplaced or doubled dot, a doubled sign, and white space at either end. The
    // closing line break matters because the $ of many regular expressions also matches just
    // before one.
    for (const char* bad : {"", " ", "a@host", "a@-h.org", ".a@h.org", "a..b@h.org", "a@@h.org",
                            " a@h.org", "a@h.org\n"}) {
        EXPECT_FALSE(ProfileHandler::IsValidEmail(bad)) << bad;
    }
    // Many of these hold a refused run of letters inside a longer word, or digits that could pass
    // for letters, so a plain search for substrings would turn them away.
    for (const char* fine : {"Ann", "Cassandra", "Scunthorpe", "Dickens", "Hancock", "Essex Boy",
                             "Alf Uckfield", "Matsushita", "Analyst", "J.R. O'Neil", "MAX", "As",
                             "Guest455", "Player 455", "Zoë", "李雷"}) {
        EXPECT_FALSE(NameFilter::FindsAnything(fine)) << fine;
    }
    // Spaced, dotted, stretched, accented and digit spellings are all caught. "BigAss" is refused
    // where "Cassandra" passes, so a capital inside a name matters too.
    for (const char* refused :
         {"ShIt", "sh1t", "s h i t", "f.u.c.k", "xxfuuuckxx", "BigAss", "a55", "dick69", "fück",
          "win at cards.com", "www.cheap", "THE BEST PLAYER", "what?!?", "a-b-c-d-e-f"}) {
        EXPECT_TRUE(NameFilter::FindsAnything(refused)) << refused;
    }
}

TEST_F(ProfileData, PeersGetTheShortFormAndCannotBreakTheCardWithIt) {
    ProfileInfo& own = ProfileHandler::Instance->Profile;
    own.name = "Ann";
    own.email = "ann@example.com";
    // The address set above must not appear here: peers get only the name, the avatar, F and the
    // frame.
    EXPECT_EQ(own.ToShortDictionary().dump(),
              R"({"N":"Ann","A":{"I":"0","T":"0"},"F":"","f":"0"})");

    const auto avatarOf = [](const char* record) {
        const auto profile =
            ProfileInfo::FromShortDictionary({{"N", "Bo"}, {"A", Json::parse(record)}, {"F", ""}});
        return profile ? profile->avatar->ToDictionary().dump() : "refused";
    };
    // A type that is not accepted becomes 0 and keeps its index, as with 3 of type 7. An index out
    // of range, such as 999 of type 1, resets both to 0. Text that is no number refuses the whole
    // profile.
    EXPECT_EQ(avatarOf(R"({"I":"-1","T":"2"})"), R"({"I":"-1","T":"0"})");
    EXPECT_EQ(avatarOf(R"({"I":"3","T":"7"})"), R"({"I":"3","T":"0"})");
    EXPECT_EQ(avatarOf(R"({"I":"2","T":"-1"})"), R"({"I":"2","T":"-1"})");
    EXPECT_EQ(avatarOf(R"({"I":"999","T":"1"})"), R"({"I":"0","T":"0"})");
    EXPECT_EQ(avatarOf(R"({"I":"x","T":"1"})"), "refused");
    EXPECT_EQ(avatarOf("[]"), "refused");

    // A name is cut to what the account screens let one type, never inside a pair of units.
    const auto read = [](const Json& patch) {
        Json data{{"N", "Bo"}, {"A", {{"I", "0"}, {"T", "0"}}}, {"F", ""}};
        // A merge patch removes a key whose value is null, so the fault {"N", nullptr} below tests
        // a record with no name, not one with a null name.
        data.merge_patch(patch);
        const auto profile = ProfileInfo::FromShortDictionary(data);
        return profile ? profile->name : QString("refused");
    };
    const QString fox = "🦊", accent = "e\u0301";
    // The fox and the accented letter take two UTF-16 units each and the x one, so 20,000 repeats
    // make 100,000 units.
    const QString mixed = (fox + accent + "x").repeated(20'000);
    const qsizetype most = ProfileInfo::kLongestName;
    EXPECT_EQ(read({{"N", mixed.toStdString()}}), mixed.left(most));
    // The leading x puts each fox at an odd offset, so an even limit falls inside a pair. With a
    // limit of 20, the x and nine foxes fill 19 units, and half of the tenth fox must not be kept.
    EXPECT_EQ(read({{"N", ("x" + fox.repeated(most)).toStdString()}}),
              "x" + fox.repeated(most / 2 - 1));
    // A name of exactly the limit comes through whole, which guards against a cut that is off by
    // one.
    EXPECT_EQ(read({{"N", QString(most, 'n').toStdString()}}), QString(most, 'n'));
    for (const Json& fault : {Json{{"F", std::string(129, '1')}}, Json{{"F", "a\nb"}},
                              Json{{"f", "-1"}}, Json{{"N", nullptr}}}) {
        EXPECT_EQ(read(fault), "refused") << fault.dump();
    }

    auto* card = static_cast<ProfileDisplayUI*>(Create("ProfileCard { height: 200 }"));
    card->SetProfile(
        ProfileInfo{.name = "Abcdefghijklmno", .level = 3, .exp = 1500, .avatarFrame = 51});
    EXPECT_THAT(Look().texts,
                testing::IsSupersetOf({"Abcdefghij..", "Lv. 3", "XP. 1,500 of 3,000"}));
    // 1500 of the 3000 points shown for level 3 is half of the bar.
    EXPECT_EQ(*card->expBar, 0.5);
    EXPECT_TRUE(card->avatarFrame->IsActive());
    // The same card is used again, so the bar and the frame of the previous profile have to be
    // cleared. Frame 9999 is not known and is hidden.
    card->SetProfile(ProfileInfo{.name = "Bo", .avatarFrame = 9999});
    EXPECT_EQ(*card->expBar, 0);
    EXPECT_FALSE(card->avatarFrame->IsActive());
}

TEST_F(ProfileData, ALegacyDocumentLoadsAndAsksToBeRewritten) {
    ProfileHandler::Instance->SetServerData(Json::parse(R"({
        "N":"Old","E":"","L":"4","X":"20","A":{"I":"1","T":"1"},"F":"","C":"7","M":"8","R":"9",
        "UM":["3","3","1"],"UE":["0"],"AFS":"51","AFU":["51"]})"));
    // The flat keys move into sections: C, M and R to the wallet, UM and UE to the avatars, AFS
    // and AFU to the frames. The doubled "3" is kept once, and the order stays.
    const Json save = Save();
    EXPECT_EQ(save["PRF"]["N"], "Old");
    EXPECT_EQ(save["GCR"].dump(), R"({"C":"7","M":"8","R":"9"})");
    EXPECT_EQ(save["PAT"].dump(), R"({"M":["3","1"],"E":["0"]})");
    EXPECT_EQ(save["PAF"].dump(), R"({"S":"51","U":["51"]})");
    EXPECT_TRUE(ProfileHandler::Instance->ShouldOverwriteOrMergeAll);

    // In the present layout a missing wallet changes nothing, and a broken section only itself.
    ProfileHandler::Instance->SetServerData(
        {{"PRF", save["PRF"]}, {"PAT", {{"M", {"x"}}}}, {"PAF", save["PAF"]}});
    // The cash of 8 is left from the old document, as this one has no GCR. The avatars held before
    // are not kept when their section is broken, while PAF, which is intact, still loads.
    EXPECT_EQ(Cash(), 8);
    EXPECT_EQ(Save()["PAT"], Json::object());
    EXPECT_EQ(Save()["PAF"], save["PAF"]);
}

TEST_F(ProfileData, OnlyChangedSectionsAreDue) {
    ProfileHandler* profiles = ProfileHandler::Instance;
    profiles->MarkFullDataToUpload();
    // Passing true also settles what is handed over, so the second call has nothing left to give
    // until something changes.
    EXPECT_EQ(profiles->GetModifiedData(true), Save());
    EXPECT_EQ(profiles->GetModifiedData(true), Json::object());
    ++Global::Coins;
    EXPECT_EQ(profiles->GetModifiedData(false), Json({{"GCR", Save()["GCR"]}}));
}

/// Everything that a player can own or count, a little of each.
void MakeRich() {
    using enum Global::CurrencyType;
    const auto mode = GameRulesManager::GameMode::Default;
    ProfileHandler::Instance->Profile.exp = 700;
    ProfileAvatarHandler::Instance->AvatarPurchased(
        ProfileAvatarHandler::Instance->GetAvatars(false, Cash).at(1));
    ProfileAvatarHandler::Instance->AvatarPurchased(
        ProfileAvatarHandler::Instance->GetAvatars(true, None).at(0));
    ChatMessageHandler::Instance->PurchaseChatMessage(12);
    EmoticonsHandler::Instance->PurchaseEmoticon(7);
    // Purchase comes before selection here, as it does for the deck back and the frame below.
    EmoticonsHandler::Instance->AddSelectedEmoticon(7);
    InventoryHandler::Instance->PurchaseItem(InventoryHandler::C_LegendaryScratch, 2);
    DeckBackHandler::Instance->PurchaseDeckBack(3);
    DeckBackHandler::Instance->Select(3);
    CloudLeaderboardHandler::Instance->AddWin(0, 2);
    StatsHandler::Instance->AddGamePlayed(true, mode);
    StatsHandler::Instance->AddGameWon(false, mode);
    StatsHandler::Instance->AddEventPlayed(3);
    EventsHandler::Instance->UnlockChallenge(2);
    EventsHandler::Instance->JoinChallengeInfo(EventsHandler::Instance->GetChallengeInfo(1));
    DailyTaskController::Instance->GamePlayed(true, mode, false, false);
    ThemesHandler::Instance->PurchaseTheme(2);
    AvatarFrameHandler::Instance->PurchaseFrame(51);
    AvatarFrameHandler::Instance->Select(51);
    // Taken by reference, because a win added to a copy of the location would not reach the save.
    MapLocation& first = MapHandler::Instance->GetMapCountries().at(0).Locations.at(0);
    first.AddWin();
    // Set last, so that the cash is 1534 whatever the steps above cost or paid.
    Global::Cash = 1534;
}

/// What comes back from a save must save as the very same text, or a device that merely restarts
/// seems to hold progress that it never made.
TEST_F(ProfileData, EverySectionComesBackByteForByte) {
    // The new profile has to go first, as nothing takes back what MakeRich adds.
    for (const bool rich : {false, true}) {
        if (rich) MakeRich();
        for (const SavedSection& section : SavedSections()) {
            // Texts are compared, not parsed values, because two JSON values can be equal and
            // still be written differently, such as 1 and 1.0.
            const std::string saved = json::Dump(section.get()).toStdString();
            ASSERT_TRUE(section.set(json::Parse(QString::fromStdString(saved)).value(),
                                    kSerializationVersion))
                << section.cloudKey;
            EXPECT_EQ(json::Dump(section.get()).toStdString(), saved)
                << section.cloudKey << (rich ? " of a rich profile" : " of a new profile");
        }
        const Json document = Save();
        // The same round trip is made once more for the whole document, through the path that
        // applies all sections together.
        ProfileHandler::Instance->ApplyDocument(document);
        EXPECT_EQ(Save().dump(), document.dump());
    }
}

TEST(ProfileSaving, AnUnreadableSectionCostsOnlyItself) {
    Device phone;
    phone.ReachMenu();
    // The number in a new player's name runs from 100 to 999.
    EXPECT_THAT(phone.Save()["PRF"].value("N", ""), testing::MatchesRegex("Guest[1-9][0-9][0-9]"));
    phone.Prepare(Json::parse(R"({"PRF":{"N":"Ann"},"GCR":{"M":"4321"},"PAT":{"C":["2"]},
                                  "PAF":{"U":["80"]},"STS":{"ST":{"S":"12"}}})"),
                  {{"PurchasedAvatars", "{not json"}, {"Stats", R"({"ST":{"S":[]}})"}});
    phone.Kill();
    phone.Restart();
    phone.WaitForText("4,321");
    // The avatars' text is no JSON at all, while that of the statistics parses but has a list in
    // place of a number. Both go back to their defaults, "0" instead of 12 for S, and the other
    // sections keep their values.
    const Json save = phone.Save();
    EXPECT_EQ(save["PRF"]["N"], "Ann");
    EXPECT_EQ(save["PAF"]["U"], Json::array({"80"}));
    EXPECT_EQ(save["PAT"], Json::object());
    EXPECT_EQ(save["STS"]["ST"]["S"], "0");
}

TEST(ProfileSaving, AMatchsWinningsSurviveAKilledProcess) {
    Device phone;
    phone.ReachMenu();
    StartMatch(phone);
    WinMatch(phone);
    LeaveResults(phone);
    const Json won = phone.Save();
    // More than the 1000 that a new player starts with: without a real gain, the comparison below
    // would prove little.
    ASSERT_GT(phone.Cash(), 1000);
    phone.Kill();
    phone.Restart();
    for (const char* section : {"PRF", "GCR", "STS"})
        EXPECT_EQ(phone.Save()[section], won[section]);
}

}  // namespace
}  // namespace orvane::test
