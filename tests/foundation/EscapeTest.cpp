/*
 * Presses Escape in different states of the game and checks what closes, what is answered and what
 * stays. Back sends the key and lets enough time pass for a closing screen to go, so the checks
 * after it see the settled state. The rule behind the tests is that Escape takes the topmost thing
 * that can be left and does not make a choice that belongs to the player.
 */
#include "foundation/backend/ServerHandler.h"
#include "foundation/popups/PopupUI.h"
#include "foundation/share/IntentShare.h"
#include "platform/device/Settings.h"
#include "platform/engine/Scenes.h"
#include "tests/fixtures/GameTest.h"
#include "tests/items/Holdings.h"

namespace orvane::test {
namespace {

struct Escape : GameTest {
    void Back() {
        Key("Escape");
        // This outlasts the half second between a pop-up's answer and its action.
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
    // With nothing left to close, the key must change neither the screens nor the scene.
    Back();
    EXPECT_EQ(Look().screens, menu.screens);
    EXPECT_EQ(Look().scene, "menu");
}

TEST_F(Escape, DeclinesAQuestionAcknowledgesANoticeAndLeavesAChoiceToTheTap) {
    struct Case {
        PopupType type;
        // The answers expected in the log. An empty list also means that the pop-up must still be
        // there after Escape.
        std::vector<QString> ran;
        bool noDiscards = false;
    };
    const std::vector<Case> cases{
        {PopupType::Popup, {"no"}},
        {PopupType::Popup, {}, true},
        {PopupType::PopupSpendMoney, {"no"}},
        {PopupType::PopupWithOneButton, {"yes"}},
        {PopupType::PopupSameUserConflict, {}},
        {PopupType::PopupDifferentUserConflict, {}},
        {PopupType::PopupForceGameUpdate, {}},
    };
    for (const Case& test : cases) {
        log.clear();
        PopupUI* shown = PopupUI::ShowUI(test.type);
        if (test.noDiscards) shown->SetNoDiscards();
        // The Ref turns null once the pop-up is destroyed, which a plain pointer would not show.
        const Ref<PopupUI> popup = shown->SetData(
            "", "", [this] { log << "yes"; }, [this] { log << "no"; });
        Advance(0.5);
        Back();
        EXPECT_THAT(log, testing::ElementsAreArray(test.ran)) << static_cast<int>(test.type);
        EXPECT_EQ(popup == nullptr, !test.ran.empty()) << static_cast<int>(test.type);
        // A pop-up that stayed would take the next case's Escape, so it has to go first.
        if (popup) Destroy(popup);
        Advance(0.1);
    }
}

TEST_F(Escape, LeavesTheQuestionOfRejoiningOpen) {
    Settings::SetString("CurrentRoom", "Room");
    // The start time is the present, so the stored room counts as a match still running and the
    // menu asks about it.
    Settings::SetString("MatchStartTime", QString::number(ServerHandler::GetCurrentTimeStamp()));
    Scenes::Load("menu");
    WaitForText("ACTIVE MATCH");
    Back();
    Back();
    EXPECT_TRUE(Shows("ACTIVE MATCH"));
    EXPECT_EQ(Settings::GetString("CurrentRoom"), "Room");
    // Only a tap throws the match away.
    Press("No");
    EXPECT_EQ(Settings::GetString("CurrentRoom"), "");
}

TEST_F(Escape, LeavesTheScratchCardBeforeDuringAndAfterScratching) {
    Hold(*this, {"S3"});
    Press("Options");
    // The three cards are shared by the moments in turn. Leaving before scratching uses none, so 3
    // remain; a touched coating and a finished card use one each, leaving 2 and then 1.
    const struct {
        const char* when;
        Action scratch;
        int cardsLeft;
    } moments[] = {
        {"before", [] {}, 3},
        {"during", [this] { Tap("Coating"); }, 2},
        {"after", [this] { RubThePrize(*this); }, 1},
    };
    for (const auto& [when, scratch, cardsLeft] : moments) {
        SCOPED_TRACE(when);
        OpenScratchCard(*this, "S");
        scratch();
        Advance(0.2);
        Back();
        // Half-scratched, Escape is Close: it takes the foil off first, and the second one leaves.
        if (HasScreen("ScratchCardUnlockUI")) {
            EXPECT_TRUE(CanTap("Ok"));
            Back();
        }
        EXPECT_FALSE(HasScreen("ScratchCardUnlockUI"));
        EXPECT_EQ(Held(*this, 'S'), cardsLeft);
    }
}

TEST_F(Escape, PassesOverANoticeThatLeavesTheScreenWithinReach) {
    Press("Options");
    // The notice is due to last three seconds and is still up after about 1.1, while the same
    // Escape has closed the options beneath it.
    const Ref<PopupUI> notice =
        PopupUI::ShowUI(PopupType::PopupTitleOnly)->SetData("YOU WIN!", "")->DestroyAfter(3);
    Advance(0.5);
    Back();
    EXPECT_TRUE(notice && !HasScreen("OptionsUI"));
}

}  // namespace
}  // namespace orvane::test
