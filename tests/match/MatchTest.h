#pragma once

#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/table/TableHandler.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/Match.h"

namespace orvane::test {

/// The game at its menu, with short ways to look into a match.
class MatchTest : public GameTest {
protected:
    static GameController& Match() { return *GameController::Instance; }
    static CardHand& Hand(int seat = 0) { return *Match().players[seat]->hand; }
    static std::string Top() { return TableHandler::Instance->TopCard()->name; }

    /// The control of the player's card at that place.
    static std::string CardAt(int index) { return "Card:" + Hand().cards[index]->card->name; }

    void WaitForMove() {
        WaitUntil([] { return *Match().LocalPlayer()->mayMove; }, 30);
    }
    /// Gives the player these cards, whatever the deck holds.
    static void Hold(const QString& names) {
        Hand().Reset();
        for (const Card* card : CardDeck::Instance->ParseCards(names.split(' '))) {
            Hand().AddCard(card);
        }
        Hand().ShowCards();
    }
};

}  // namespace orvane::test
