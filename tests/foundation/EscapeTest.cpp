#include "foundation/popups/PopupUI.h"
#include "foundation/share/IntentShare.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

struct Escape : GameTest {
    void Back() {
        Key("Escape");
        Advance(0.6);
    }
    QStringList log;
};

TEST_F(Escape, LeavesScreensOneAtATimeAndDoesNothingOnTheMenu) {
    Press("Options");
    Press("Rules");
    ASSERT_TRUE(HasScreen("RulesUI"));
    Back();
    EXPECT_TRUE(HasScreen("OptionsUI") && !HasScreen("RulesUI"));
    // A pop-up lies over the screen: it goes first, the screen stays.
    PopupUI::ShowUI(PopupType::PopupWithOneButton)->SetData("NOTE", "Text");
    Advance(0.5);
    Back();
    EXPECT_TRUE(HasScreen("OptionsUI") && !HasScreen("PopupUI"));
    // So does what the phone itself would show over the game.
    Quellin::IntentShare::Share("Hi");
    Advance(0.2);
    ASSERT_TRUE(CanTap("CopyText"));
    Back();
    EXPECT_TRUE(HasScreen("OptionsUI") && !CanTap("CopyText"));
    Back();
    EXPECT_FALSE(HasScreen("OptionsUI"));

    // The live chat's drawer beside the menu.
    Press("Show");
    ASSERT_TRUE(CanTap("Hide"));
    Back();
    EXPECT_FALSE(CanTap("Hide"));

    const auto menu = Look();
    Back();
    EXPECT_EQ(Look().screens, menu.screens);
    EXPECT_EQ(Look().scene, "menu");
}

TEST_F(Escape, DeclinesAQuestionAcknowledgesANoticeAndLeavesAChoiceToTheTap) {
    struct Case {
        PopupType type;
        std::vector<QString> ran;
    };
    const std::vector<Case> cases{
        {PopupType::Popup, {"no"}},
        {PopupType::PopupSpendMoney, {"no"}},
        {PopupType::PopupWithOneButton, {"yes"}},
        {PopupType::PopupSameUserConflict, {}},
        {PopupType::PopupDifferentUserConflict, {}},
        {PopupType::PopupForceGameUpdate, {}},
    };
    for (const Case& test : cases) {
        log.clear();
        const Ref<PopupUI> popup = PopupUI::ShowUI(test.type)->SetData(
            "", "", [this] { log << "yes"; }, [this] { log << "no"; });
        Advance(0.5);
        Back();
        EXPECT_THAT(log, testing::ElementsAreArray(test.ran)) << static_cast<int>(test.type);
        EXPECT_EQ(popup == nullptr, !test.ran.empty()) << static_cast<int>(test.type);
        if (popup) Destroy(popup);
        Advance(0.1);
    }
}

TEST_F(Escape, PassesOverANoticeThatLeavesTheScreenWithinReach) {
    Press("Options");
    const Ref<PopupUI> notice =
        PopupUI::ShowUI(PopupType::PopupTitleOnly)->SetData("YOU WIN!", "")->DestroyAfter(3);
    Advance(0.5);
    Back();
    EXPECT_TRUE(notice && !HasScreen("OptionsUI"));
}

}  // namespace
}  // namespace orvane::test
