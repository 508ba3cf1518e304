/*
 * Drives the avatar, frame, profile and naming screens by the names of their controls, then checks
 * what the player can read, what can be tapped and what the save holds. The first test runs on a
 * Device, which can be killed and restarted; the others act through their fixture. Steps build on
 * one another, since each screen is reached from the one that the step before left open.
 */
#include "profile/ProfileInfo.h"
#include "profile/accounts/ui/EditNameUI.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/AccountSteps.h"
#include "tests/support/Device.h"

namespace orvane::test {
namespace {

using ProfileScreens = GameTest;

// Positions in the avatar picker.
constexpr int kFirstCashAvatar = 16, kFirstEarnableAvatar = 32;

TEST(ProfilePickers, AnAvatarAndAFrameAreBoughtWornAndKept) {
    Device phone;
    phone.ReachMenu();
    phone.Press("Options");
    phone.Press("Avatars");
    phone.Press("Avatar", kFirstEarnableAvatar);
    EXPECT_TRUE(phone.Shows("can only be unlocked by rewards"));
    EXPECT_FALSE(phone.CanTap("Purchase"));
    phone.Press("Close");

    // The whole save is kept, so a refused purchase that changed anything at all would show, not
    // just one that took cash.
    const Json poor = phone.Save();
    phone.Press("Avatar", kFirstCashAvatar);
    phone.Press("Purchase");
    EXPECT_TRUE(phone.Shows("You don't have enough cash to unlock this avatar."));
    phone.Press("Yes");
    EXPECT_EQ(phone.Save(), poor);
    phone.SetWallet(2000, 600);
    phone.Press("Purchase");
    EXPECT_FALSE(phone.HasScreen("AvatarPurchaseUI"));
    phone.Press("Close");

    phone.Press("Frames");
    phone.Press("Frame:51");
    EXPECT_FALSE(phone.CanTap("Purchase"));
    phone.Press("Close");
    phone.Press("Frame:79");
    phone.Press("Purchase");
    // Backing out must leave no trace: 79 is absent from the owned frames checked at the end.
    phone.Press("No");
    EXPECT_FALSE(phone.HasScreen("AvatarFrameUnlockUI"));
    phone.Press("Frame:83");
    phone.Press("Purchase");
    // A purchase puts the frame on at once, so the selection is reported just before the purchase.
    const Json events = phone.State()["events"];
    EXPECT_EQ(events[events.size() - 2], "SelectedAvatarFrame_83");
    EXPECT_EQ(events.back(), "AvatarFramePurchased_83");

    phone.Kill();
    phone.Restart();
    // The two purchases take 1500 of the 2000 cash and 500 of the 600 coins. Picker position 16 is
    // saved as index 0 of type 1, not as 16.
    const Json save = phone.Save();
    EXPECT_EQ(save["GCR"].dump(), R"({"C":"100","M":"500","R":"0"})");
    EXPECT_EQ(save["PRF"]["A"].dump(), R"({"I":"0","T":"1"})");
    EXPECT_EQ(save["PRF"]["f"], "83");
    EXPECT_EQ(save["PAT"].dump(), R"({"M":["0"]})");
    EXPECT_EQ(save["PAF"].dump(), R"({"S":"83","U":["83"]})");
}

TEST_F(ProfileScreens, TheTitleBarAndTheStatisticsFollowTheSave) {
    Prepare(Json::parse(R"({"PRF":{"N":"Ann","L":"7"},"GCR":{"M":"12345"},
                            "STS":{"ST":{"S":"1200","l":"77"}}})"));
    Advance(1.2);
    EXPECT_THAT(Look().texts, testing::IsSupersetOf({"Ann", "Lv. 7", "12,345"}));
    Press("Profile");
    EXPECT_TRUE(Shows("N/A"));
    // One expectation covers all four controls: a single one that can be tapped makes it fail.
    EXPECT_FALSE(CanTap("Signout") || CanTap("Login") || CanTap("Delete") || CanTap("Admin"));
    Press("StatsView");
    EXPECT_THAT(Look().texts, testing::IsSupersetOf({"1,200", "77"}));
    EXPECT_FALSE(CanTap("Register"));
}

TEST_F(ProfileScreens, RegistrationNamesTheFirstFaultAndMasksThePassword) {
    Press("Profile");
    Press("Register");
    // The first row is wrong in all three fields and must complain of the name alone. In the last,
    // " hello " has seven characters but only five without its spaces, so it counts as too short.
    const std::vector<std::array<std::string, 4>> cases{
        {"   ", "bad", "x", "Please enter a valid name."},
        {"sh1t", "bad", "x", "Entered name is not valid."},
        {"Ann", " ann@example.com", "x", "Entered email id is not valid."},
        {"Ann", "ann@example.com", " hello ", "Password must be at least 6"},
    };
    for (const auto& [name, email, password, complaint] : cases) {
        Type("Name", name);
        Type("Email", email);
        Type("Password", password);
        Press("Register");
        EXPECT_TRUE(Shows(complaint)) << complaint;
        Press("Yes");
    }
    EXPECT_FALSE(Shows("hello"));
    EXPECT_FALSE(CanTap("AppleLogin"));
}

TEST_F(ProfileScreens, ARenameCostsACardWhichCanBeBoughtOnTheWay) {
    SetWallet(100'000, 100'000, 1000);
    Press("Profile");
    const auto rename = [this](const std::string& name) {
        Press("Name");
        Type("NewName", name);
        Press("Confirm");
    };
    // As long a name as the game keeps of anybody else's.
    Press("Name");
    Type("NewName", std::string(2 * ProfileInfo::kLongestName, 'z'));
    EXPECT_EQ(*EditNameUI::Instance->nameInput->text, QString(ProfileInfo::kLongestName, 'z'));
    Press("Close");
    // The spaces around the name are dropped, and this first naming asks for no card, unlike the
    // next.
    rename("  Ann ");
    EXPECT_EQ(Save()["PRF"]["N"], "Ann");

    rename("Bo");
    EXPECT_TRUE(Shows("NO RENAME CARD"));
    Press("Yes");
    Press("Purchase");
    // Buying the card does not rename by itself. The typed name stays, and Confirm has to be
    // pressed again.
    EXPECT_EQ(Save()["PRF"]["N"], "Ann");
    Press("Confirm");
    EXPECT_TRUE(Shows("Bo"));
    EXPECT_THAT(Save()["INV"].dump(), testing::HasSubstr(R"("R0")"));
}

}  // namespace
}  // namespace orvane::test
