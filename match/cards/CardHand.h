#pragma once

#include "match/cards/CardVisibility.h"
#include "platform/engine/Json.h"
#include "platform/engine/RowTemplate.h"

namespace orvane {

/// A seat's cards, held as a fan. A card keeps its slot while it is in the hand; sorting and
/// dragging reorder the slots.
class CardHand : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What SetCardInteractable may switch on.
    STATE(bool, interactable)
    /// The preferred distance between neighbours, and the turn between them at that distance.
    STATE(double, spacing, 60)
    STATE(double, rotationAngle)
    FIELD(orvane::RowTemplate, cardReference)

    /// The slots from left to right, empty ones included.
    QList<CardVisibility*> cards;
    /// A slot was tapped.
    CardVisibility::CardClickEvent onClick;

    /// The cards from left to right.
    Cards HeldCards() const;
    int AvailableCardCount() const { return static_cast<int>(HeldCards().size()); }
    int InteractableCardCount() const;
    /// The first slot with a card of that name, or null.
    CardVisibility* FindSlot(std::string_view name) const;
    Json SerializeHand() const;

    /// Adds the card at the right end and turns the whole hand face down.
    CardVisibility* AddCard(const Card* card);
    CardVisibility* AddNewCardSlot();
    void ShowMoveAnimation(const Card* card, const CardPose& start);
    void Reset();

    /// Lays out the fan. `clearEmpty` closes the gaps and turns the cards face down.
    void AdjustFinalHandUI(bool clearEmpty);
    /// Puts the slots into the order of these cards; a null entry is a gap.
    void Arrange(const Cards& order);
    /// Sorts by melds and turns the cards face down.
    void SortCards();
    static Cards SortCards(const Cards& hand);
    /// Swaps a dragged card with the neighbour that it has passed.
    void FitCardInProperPosition(CardVisibility* card);

    void ShowCards();
    void HideCards();
    void AllowDragging(bool drag);
    void SetCardInteractable(bool tappable);
    /// Enlarges that card alone; none for null.
    void ZoomSpecificCard(const CardVisibility* card);
    void ZoomHandUI(double scale, double extraSpacing, int count);

private:
    QList<CardVisibility*> FilledSlots() const;
};

}  // namespace orvane
