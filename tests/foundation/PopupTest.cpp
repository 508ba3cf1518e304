/*
 * Opens pop-ups of different types and checks which of their two actions runs, when it runs and
 * how long the pop-up stays. Open gives them actions that write yes or no into the fixture's log,
 * so an answer that is missing, doubled or wrong shows there. The last test follows the
 * confirmation of a spend down to the wallet's balance.
 */
#include "foundation/popups/PopupUI.h"
#include "foundation/wallet/Global.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Popups : GameTest {
    Action Note(const QString& entry) {
        // The entry is captured by copy because the action runs long after this call has returned.
        return [this, entry] { log << entry; };
    }
    PopupUI* Open(PopupType type) {
        return PopupUI::ShowUI(type)->SetData("TITLE", "Text", Note("yes"), Note("no"));
    }
    QStringList log;
};

/// Pop-ups that a faulty build would make.
struct FaultyPopup : PopupUI {
    // Deriving from PopupUI lets a test pass names of its own, where ShowUI takes only a type.
    static PopupUI* Make(const QString& ui, const QString& canvas) {
        return InstantiateTemplate(ui, canvas);
    }
};

TEST_F(Popups, AMissingTemplateOrCanvasIsReportedAndCreatesNothing) {
    const struct {
        QString ui, canvas;
        std::string reported;
    } faults[] = {{"Prefabs/UI/Popups/Missing", kRootCanvas, "Popups/Missing"},
                  {"Prefabs/UI/Popups/Popup", "NoSuchCanvas", "NoSuchCanvas"}};
    PopupUI* open = Open(PopupType::Popup);
    Advance(0.5);
    for (const auto& [ui, canvas, reported] : faults) {
        EXPECT_EQ(FaultyPopup::Make(ui, canvas), nullptr) << reported;
        // The fault comes back as the error of the next command, and its text must name the
        // missing part.
        const Json answer = Try({{"do", "advance"}, {"seconds", 0.1}});
        EXPECT_FALSE(answer["ok"]) << reported;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(reported));
        EXPECT_EQ(PopupUI::Instance.get(), open) << reported;
        EXPECT_EQ(FindInChildren<PopupUI>(Stage::Canvas()).size(), 1) << reported;
    }
    EXPECT_EQ(*open->titleText, "TITLE");
}

TEST_F(Popups, TheFirstAnswerCountsAndRunsHalfASecondLaterEvenDuringAPause) {
    Time::Scale = 0;
    // The tapped answer runs alone; the action set here is not run as well.
    Open(PopupType::Popup)->SetOnDestroyAction(Note("replaced"));
    Advance(5);
    Tap("No");
    Tap("Yes");
    // The wait runs in real time, as the scale is 0: nothing yet at 0.4 seconds, the answer at
    // 0.5.
    Advance(0.4);
    EXPECT_TRUE(log.isEmpty());
    Advance(0.1);
    EXPECT_THAT(log, ElementsAre("no"));
    EXPECT_FALSE(HasScreen("PopupUI"));
}

TEST_F(Popups, ATimedNoticeIgnoresAnEarlyTapAndLeavesAtALaterOne) {
    Create("Button { objectName: 'Anywhere'; width: 100; height: 100 }");
    const Ref<PopupUI> tapped = Open(PopupType::PopupTitleOnly)->DestroyAfter(3);
    Advance(0.3);
    Tap("Anywhere");
    Advance(0.7);
    ASSERT_TRUE(tapped);
    Tap("Anywhere");
    // Opened after the tap, so the tap cannot count for it. It is still there at 0.55 + 2.9 = 3.45
    // seconds and gone at 3.55, three seconds plus half a second to leave.
    const Ref<PopupUI> leftAlone = Open(PopupType::PopupDescriptionOnly)->DestroyAfter(3);
    Advance(0.55);
    EXPECT_FALSE(tapped);
    Advance(2.9);
    EXPECT_TRUE(leftAlone);
    Advance(0.1);
    EXPECT_FALSE(leftAlone);
}

TEST_F(Popups, ClosingFromOutsideNeverAnswersAQuestion) {
    for (const PopupType question :
         {PopupType::Popup, PopupType::PopupMiniGame, PopupType::PopupSameUserConflict,
          PopupType::PopupDifferentUserConflict, PopupType::PopupGameUpdate,
          PopupType::PopupSpendMoney}) {
        Open(question)->DestroyImmediate();
    }
    EXPECT_TRUE(log.isEmpty());
    // A notice with one button has nothing to decide, so closing it counts as its yes.
    Open(PopupType::PopupWithOneButton)->DestroyImmediate();
    EXPECT_THAT(log, ElementsAre("yes"));
}

TEST_F(Popups, ASuppressedOneEndsInItsFrameAndAForcedOneStaysOnTop) {
    Open(PopupType::PopupTitleAndPhrase)->SetOnDestroyAction(Note("gone"))->ShowOnCondition(false);
    Advance(1.0 / 60);
    EXPECT_THAT(log, ElementsAre("gone"));

    // It covers the question opened later, whose No cannot be reached, and it survives its own
    // answer, so both presses of Yes land on it.
    Open(PopupType::PopupForceGameUpdate)->SetNonDestroyable()->RemainAtTop();
    Open(PopupType::Popup);
    Advance(1);
    EXPECT_FALSE(CanTap("No"));
    Press("Yes");
    Press("Yes");
    EXPECT_THAT(log, ElementsAre("gone", "yes", "yes"));
}

TEST_F(Popups, AConfirmedSpendChecksTheBalanceAgain) {
    const auto spend = [&](int coins) {
        Global::DebitCurrencyWithConfirmation(Global::CurrencyType::Coins, coins,
                                              [&](bool paid) { log << (paid ? "paid" : "short"); });
        Advance(0.5);
    };
    Global::Coins = 1500;
    spend(1501);
    EXPECT_FALSE(HasScreen("PopupUI"));
    // All three are asked, since nothing is debited before an answer. No logs nothing, the first
    // Yes takes 1500 to 500, and the second finds too little left.
    spend(1000);
    spend(1000);
    spend(1000);
    EXPECT_TRUE(Shows("Spend 1,000"));
    for (const char* answer : {"No", "Yes", "Yes"}) Press(answer);
    EXPECT_THAT(log, ElementsAre("short", "paid", "short"));
    EXPECT_EQ(Global::Coins, 500);

    // A negative debit would add coins, so it is refused. The credit after it stops at the highest
    // int instead of overflowing from 500.
    EXPECT_FALSE(Global::DebitCurrency(Global::CurrencyType::Coins, -1));
    Global::CreditCurrency(Global::CurrencyType::Coins, INT_MAX);
    EXPECT_EQ(Global::Coins, INT_MAX);
}

}  // namespace
}  // namespace orvane::test
