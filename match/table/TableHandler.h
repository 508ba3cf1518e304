#pragma once

#include "match/cards/CardVisibility.h"
#include "platform/engine/Json.h"
#include "platform/engine/RowTemplate.h"

namespace orvane {

/// The discard pile. It keeps only its newest cards; the oldest goes back under the deck, which
/// therefore never runs out.
class TableHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Ref<TableHandler> Instance;

    FIELD(orvane::RowTemplate, cardRef)
    STATE(int, pileLimit, 2)
    /// How far a card may lie to the side, and how much it may be turned.
    STATE(double, positionSpread, 10)
    STATE(double, rotationSpread, 30)
    /// The top card was tapped.
    CardVisibility::CardClickEvent onClick;

    /// Lays the view's card on the pile, flying from the view.
    void SetTopCard(const CardVisibility* view) { SetTopCard(view->card, view); }
    /// Without a start the card is there at once.
    void SetTopCard(const Card* card, const QQuickItem* start);
    /// The top view, which the caller destroys; null when the pile is empty.
    CardVisibility* PopCard();
    const Card* TopCard() const { return pile.isEmpty() ? nullptr : pile.last()->card; }

    void SetInteractable(bool tappable);
    void HideCards();

    /// The names, oldest first.
    Json SerializeTable() const;
    /// Lays the named cards on top of what is there.
    void SetTable(const Json& names);

protected:
    void Awake() override { Instance = this; }

private:
    QList<CardVisibility*> pile;
};

}  // namespace orvane
