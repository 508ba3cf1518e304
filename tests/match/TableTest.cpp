/*
 * Tests the rules at the table through the controls a player uses: taps, drags, the timer, pausing
 * and the deal. Most cases start from a fixed hand on the player's first turn, so the hand
 * expected after each move can be written out in full. The later ones rebuild a shuffle from its
 * seed, restore a deck, or lay out hands that win at once. Because cards move over time, tests let
 * a moment pass before they touch them again.
 */
#include "foundation/PseudoRandom.h"
#include "match/flow/GameRulesManager.h"
#include "match/table/TimerHandler.h"
#include "platform/device/Settings.h"
#include "tests/match/MatchTest.h"

namespace orvane::test {
namespace {

/// The player's first turn against one bot, with a hand that is far from winning.
class Table : public MatchTest {
protected:
    // The hand is replaced only once the player may move, so the deal cannot overwrite it. The
    // pause lets the cards reach their places.
    void SetUp() override {
        MatchTest::SetUp();
        StartMatch(*this);
        WaitForMove();
        Hold("S2 S6 S10 C3 C7 CJ D4 D8 DQ H5");
        Advance(0.3);
    }

    void DrawFromDeck() {
        // The top of the deck is its back, so the next draw is known to be the king. This adds a
        // copy, so the match no longer holds two exact packs.
        CardDeck::Instance->Deck.push_back(FindCard(ReferenceDeck(), "HK"));
        Tap("Deck");
        WaitForMove();
        Advance(0.3);
    }
};

TEST_F(Table, ACardIsDiscardedByItsSecondTapAndOnlyAfterTheDraw) {
    // Before the draw neither a second tap nor a swipe may throw a card, so the hand stays at ten.
    Tap("Card:S6");
    Tap("Card:S6");
    Drag("Card:S6", {{0, -200}, {0, -500}});
    EXPECT_EQ(Hand().AvailableCardCount(), 10);

    DrawFromDeck();
    EXPECT_FALSE(CanTap("Deck") || CanTap("Pile"));
    // Tapping D8 moves the selection away from S6, so each card has had only one tap and both stay
    // in the hand.
    Tap("Card:S6");
    Tap("Card:D8");
    // Letting go after a sideways drag is no tap.
    Drag("Card:D8", {{110, 0}, {0, 0}});
    EXPECT_EQ(Hand().AvailableCardCount(), 11);
    Tap("Card:D8");
    EXPECT_EQ(Top(), "D8");
    EXPECT_EQ(Hand().SerializeHand().dump(),
              R"(["S2","S6","S10","C3","C7","CJ","D4","DQ","H5","HK"])");
}

TEST_F(Table, ThePileGivesItsTopCardAndALongSwipeDiscards) {
    const std::string top = Top();
    Tap("Pile");
    WaitForMove();
    EXPECT_EQ(CardAt(10), "Card:" + top);

    // Rising 290 is not enough to discard, however the finger then moves sideways. The next drag
    // goes on to 700 and throws the card.
    Drag("Card:CJ", {{0, -150}, {0, -290}, {120, -290}});
    EXPECT_EQ(Hand().AvailableCardCount(), 11);
    Advance(0.3);
    Drag("Card:CJ", {{0, -150}, {0, -310}, {0, -700}});
    EXPECT_EQ(Top(), "CJ");
    EXPECT_EQ(Hand().AvailableCardCount(), 10);
}

TEST_F(Table, DraggingReordersTheHandButStopsAtItsEnds) {
    DrawFromDeck();
    // Rising 400 discards the king, so the reordering below is done with ten cards and outside the
    // player's move.
    Drag("Card:HK", {{0, -400}});
    Advance(0.2);

    Drag("Card:S2", {{90, 0}, {170, 0}, {250, 0}});
    Advance(0.3);
    // DQ is next to last by now. It can move one place only, however far the drag goes.
    Drag("Card:DQ", {{100, 0}, {190, 0}, {190, 0}});
    EXPECT_EQ(Hand().SerializeHand().dump(),
              R"(["S6","S10","C3","S2","C7","CJ","D4","D8","H5","DQ"])");
}

TEST_F(Table, RunningOutOfTimeLocksTheHandAndThrowsTheSelectedCard) {
    DrawFromDeck();
    Tap("Card:C7");
    // With a card selected there is nothing to choose, so the timeout must not use up a random
    // number: that would change everything drawn from the seed afterwards.
    const int seed = PseudoRandom::Seed;
    WaitForText("TIME OUT!", 15);
    EXPECT_FALSE(CanTap("Card:S2") || CanTap("AutoPlay"));

    WaitUntil([] { return Hand().AvailableCardCount() == 10; }, 2.7);
    EXPECT_EQ(Top(), "C7");
    EXPECT_EQ(PseudoRandom::Seed, seed);
    EXPECT_TRUE(CanTap("Card:S2"));
}

TEST_F(Table, AnIdleTurnIsPlayedWholeAfterFifteenSeconds) {
    GameController::AllowGamePlayPopups = false;
    // The turn must still be open at 14.4 seconds and have passed on by 15.9, with both the draw
    // and the discard made.
    Advance(14.4);
    EXPECT_TRUE(CanTap("Deck"));
    WaitUntil([] { return Match().PlayerIndex == 1; }, 1.5);
    EXPECT_EQ(Hand().AvailableCardCount(), 10);
    for (const CardVisibility* slot : Hand().cards) EXPECT_TRUE(slot->allowDragging);
    WaitForMove();
    EXPECT_TRUE(CanTap("Deck"));
}

TEST_F(Table, AutoPlayMakesOneMoveForEachRequest) {
    // The first request draws, giving 11 cards, and the second discards, giving 10.
    for (const int cards : {11, 10}) {
        WaitForMove();
        // Three calls within one frame must count as one request. They go to the player directly,
        // not through the control.
        for (int press = 0; press < 3; ++press) Match().LocalPlayer()->OnPlayButton();
        Advance(0.1);
        EXPECT_FALSE(CanTap("AutoPlay"));
        EXPECT_EQ(Hand().AvailableCardCount(), cards);
    }
}

TEST_F(Table, PauseStopsTheClockUntilPlayResumesOrThePlayerQuits) {
    Press("Pause");
    const double left = TimerHandler::Instance->GetTimerNormalized();
    Press("Rules");
    EXPECT_TRUE(Shows("THE GOAL"));
    Press("Close");
    Press("QuitGame");
    Press("No");
    // Longer than a whole turn, so a clock still running behind the pause screen would show.
    // Closing Rules or declining to quit must not start it either.
    Advance(20);
    EXPECT_EQ(TimerHandler::Instance->GetTimerNormalized(), left);
    Press("Close");
    EXPECT_LT(TimerHandler::Instance->GetTimerNormalized(), left);

    // Stored beforehand to show that quitting clears it.
    Settings::SetString("CurrentRoom", "a room");
    Press("Pause");
    Press("QuitGame");
    Press("Yes");
    EXPECT_EQ(Look().scene, "menu");
    EXPECT_EQ(Settings::GetString("CurrentRoom"), "");
    EXPECT_EQ(Time::Scale, 1);
}

TEST_F(Table, EscapeOpensThePauseScreenAndLeavesWhatIsOnTopOfIt) {
    const auto escape = [this] {
        Key("Escape");
        Advance(0.3);
    };
    Press("Chat");
    ASSERT_TRUE(CanTap("CloseChat"));
    escape();
    EXPECT_FALSE(CanTap("CloseChat") || HasScreen("PauseUI"));
    escape();
    ASSERT_TRUE(HasScreen("PauseUI"));
    EXPECT_EQ(Time::Scale, 0);
    Press("Rules");
    escape();
    EXPECT_TRUE(HasScreen("PauseUI") && !HasScreen("RulesUI"));
    Press("QuitGame");
    escape();
    // The popup is given longer to close than the screens are.
    Advance(0.5);
    EXPECT_TRUE(HasScreen("PauseUI") && !HasScreen("PopupUI"));
    escape();
    EXPECT_FALSE(HasScreen("PauseUI"));
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_EQ(Look().scene, "game2");
}

TEST_F(Table, ReplayedMovesActLikeTheSeatsOwn) {
    Player& seat = *Match().LocalPlayer();
    const std::string top = Top();
    // Takes the pile's top card, which lands in the eleventh place. The unknown name after it must
    // change nothing.
    seat.PlayCard("-4");
    seat.PlayCard("no such card");
    EXPECT_EQ(CardAt(10), "Card:" + top);
    seat.PlayCard("-3");
    EXPECT_EQ(seat.SerializePlayer().dump(), R"({"t":"1"})");
    seat.PlayCard("C3");
    EXPECT_EQ(Top(), "C3");
    Advance(0.5);
    EXPECT_EQ(Match().PlayerIndex, 1);
    EXPECT_EQ(Hand().AvailableCardCount(), 10);
}

TEST_F(Table, ARestoredDeckSkipsUnknownNamesAndLosesNoTwin) {
    CardDeck& deck = *CardDeck::Instance;
    TableHandler::Instance->SetTable({"D2", "D3"});
    // SX, the number and the null are skipped, which leaves H9, D2 and SA.
    deck.SetDeck({"H9", "SX", 7, "D2", nullptr, "SA"});
    // The cards lying there go back to the front of the deck one by one, D2 and then D3, so D3
    // ends up first.
    TableHandler::Instance->SetTable({"??", "D2", "CK", "CQ"});
    // The third D2 has no place in a match of two packs.
    EXPECT_EQ(deck.SerializeDeck().dump(), R"(["D3","D2","H9","D2","SA"])");
    EXPECT_EQ(TableHandler::Instance->SerializeTable().dump(), R"(["CK","CQ"])");
}

using Dealing = MatchTest;

TEST_F(Dealing, TheSeatAfterTheDealerGetsTheFirstCardAndTheFirstTurn) {
    GameController::DealerIndex = 2;
    PseudoRandom::Seed = 77;
    Cards expected = ReferenceDeck();
    CardDeck::Shuffle(expected);
    // Set again because the reference shuffle has used the seed; the game's own shuffle then
    // repeats it.
    PseudoRandom::Seed = 77;

    StartMatch(*this, "Jokers", "Team2v2");
    std::vector<Cards> hands(4);
    // Cards leave from the back of the deck, one to each seat in turn: seat 1 gets the 2nd, 6th,
    // 10th and so on. After forty, the next one opens the pile.
    for (int dealt = 0; dealt < 40; ++dealt) hands[dealt % 4].push_back(expected.rbegin()[dealt]);
    for (int seat = 0; seat < 4; ++seat) {
        // The player and the partner are shown face up and sorted; the other two hands keep the
        // order of the deal.
        const bool isOpen = seat % 2 == 0;
        EXPECT_EQ(Hand(seat).SerializeHand(),
                  SerializeCards(isOpen ? CardHand::SortCards(hands[seat]) : hands[seat]));
        EXPECT_EQ(*Hand(seat).cards[0]->isFaceUp, isOpen);
    }
    EXPECT_EQ(Top(), expected.rbegin()[40]->name);
    Advance(0.5);
    EXPECT_TRUE(CanTap("Deck"));
}

TEST_F(Dealing, ADealerWithACompleteHandWinsAtOnce) {
    StartMatch(*this);
    // Melds as C9 to CQ, SA to S3, and the three fours. S4 would fit the spade run too, but the
    // fours need it.
    Hold("SA S2 S3 C9 C10 CJ CQ D4 H4 S4");
    WaitForText("YOUR WINNING HAND", 1);
    // Ten cards and an empty slot after each of the three melds.
    EXPECT_EQ(Hand().cards.size(), 13);
    EXPECT_EQ(Hand().SerializeHand().dump(),
              R"(["C9","C10","CJ","CQ","SA","S2","S3","S4","D4","H4"])");
    EXPECT_EQ(GameRulesManager::CalculatePoints(true), 278);
    EXPECT_EQ(GameRulesManager::CalculatePoints(false), 92);
    WaitForText("YOU WIN!", 2.5);
}

/// A phone at the tall end of what the game fits.
class NarrowTable : public MatchTest {
protected:
    // Set in the constructor, because SetUp already starts the game at this size.
    NarrowTable() { options_.size = {432, 960}; }
};

TEST_F(NarrowTable, BothFansBowAlikeAndAWinningRowClosesUpToFitItsHand) {
    StartMatch(*this);
    WaitForMove();
    for (const int seat : {0, 1}) {
        const QList<CardVisibility*>& fan = Hand(seat).cards;
        ASSERT_EQ(Hand(seat).AvailableCardCount(), 10);
        // Both fans are held to the same comparison, so a bow turned the other way at either seat
        // would fail.
        const double middle = fan[4]->OriginalLocalPos.y();
        EXPECT_LT(fan[0]->OriginalLocalPos.y(), middle) << "seat " << seat;
        EXPECT_LT(fan[9]->OriginalLocalPos.y(), middle) << "seat " << seat;
    }

    Hold("SA S2 S3 S4 C5 C6 C7 D9 H9 S9");
    CardDeck::Instance->Deck.push_back(FindCard(ReferenceDeck(), "HK"));
    Tap("Deck");
    WaitForText("YOUR WINNING HAND", 2);
    Advance(1);
    const CardHand& hand = Hand();
    // Three melds, a gap after each, and the card drawn.
    ASSERT_EQ(hand.cards.size(), 14);
    // Fourteen slots have thirteen steps between them. The row is centred on index 6.5, so its
    // ends lie 6.5 steps to either side, just inside the hand's width.
    const double step = (hand.width() - hand.cards[0]->width()) / 13;
    for (qsizetype i = 0; i < hand.cards.size(); ++i) {
        EXPECT_NEAR(hand.cards[i]->OriginalLocalPos.x(), step * (i - 6.5), 1e-6) << i;
    }
    for (const CardVisibility* slot : hand.cards) {
        // The gaps between melds are slots without a card and have nothing to measure.
        if (!slot->card) continue;
        // Measured on the canvas, so that any scaling or turning of the card counts too.
        const QRectF shown = slot->mapRectToItem(Stage::Canvas(), slot->boundingRect());
        EXPECT_GE(shown.left(), 0) << slot->card->name;
        EXPECT_LE(shown.right(), Stage::kWidth) << slot->card->name;
    }
}

}  // namespace
}  // namespace orvane::test
