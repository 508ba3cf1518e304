#pragma once

#include <QUrl>

#include "match/rules/Card.h"
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

namespace orvane {

/// The cards' names, as a JSON list.
Json SerializeCards(const Cards& cards);

/// The draw pile, and the cards that the match is played with.
class CardDeck : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Ref<CardDeck> Instance;

    /// The picture of every face-down card.
    STATE(QUrl, cardBackFace)
    /// The reference deck, without its jokers in a classic match.
    Cards deck;
    /// The draw pile from the bottom to the top.
    Cards Deck;

    void InitDeck();
    /// Draws from the shared generator once for each card.
    static void Shuffle(Cards& cards);

    /// Null when the deck is empty.
    const Card* PopCard();
    /// Does nothing when the deck already holds every card of that name.
    void InsertCard(int index, const Card* card);
    /// Takes the lowest card of that name out of the deck; null when there is none.
    const Card* GetCard(const QString& name);

    /// Null for a name that this match has no card of.
    const Card* GetCardFromReferenceDeck(const QString& name) const;
    /// The cards of a JSON list of names. Twins are given out in turn, so that every name of a
    /// restored match gets a card of its own. Whatever names no card is left out.
    Cards ParseCards(const Json& names);

    Json SerializeDeck() const { return SerializeCards(Deck); }
    void SetDeck(const Json& names) { Deck = ParseCards(names); }

protected:
    void Awake() override;

private:
    /// The cards that ParseCards has not given out yet.
    Cards unnamed_;
};

}  // namespace orvane
