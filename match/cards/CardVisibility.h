#pragma once

#include <QUrl>

#include "match/cards/CardPose.h"
#include "match/rules/Card.h"
#include "platform/engine/controls/PointerArea.h"

namespace orvane {

class CardHand;

/// One card on the screen: a slot of a hand, a card of the pile or the top of the deck. Its place
/// changes at once for the rules; what the player sees glides after it.
class CardVisibility : public PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    using CardClickEvent = Event<CardVisibility*>;
    static constexpr double kLift = 50, kEnlargedScale = 1.2;

    /// The picture and the name of the card, once it has been shown.
    STATE(QUrl, image)
    STATE(QString, cardName)
    STATE(QUrl, backImage)
    STATE(bool, isFaceUp)
    /// The card may be tapped and swiped away.
    STATE(bool, ButtonInteraction)
    STATE(bool, isEnlarged)
    /// The sign of the direction in which the card is lifted.
    STATE(int, upDirection, 1)
    /// The face shows also where the back is asked for, until the next Reset.
    STATE(bool, isForceShow)

    /// Null for an empty slot.
    const Card* card = nullptr;
    CardHand* hand = nullptr;
    bool isHighlighted = false;
    bool allowDragging = false;
    /// The resting place and turn, without the lift.
    QPointF OriginalLocalPos;
    double OriginalLocalRot = 0;

    CardClickEvent onClick;
    std::function<void(CardVisibility*)> OnSwipe;

    CardVisibility();

    const Card* GetCard() const { return card; }
    /// Takes the card face down.
    void SetCard(const Card* newCard);
    void ShowCard();
    void HideCard();
    /// Makes it an empty, hidden slot.
    void Reset();

    void Highlight(bool isHighlight, double move = kLift);
    void SetInteractable(bool tappable);
    void AllowDragging(bool drag);
    bool IsInteractable() const { return ButtonInteraction || allowDragging; }
    void SetAction(std::function<void(CardVisibility*)> action) { OnSwipe = std::move(action); }

    void StoreOriginalPosAndRot(QPointF position, double angle);
    /// Where the card belongs just now, in its parent: at rest, lifted or under the pointer.
    CardPose Goal() const;
    void JumpToGoal();
    /// Flies to its place from a pose in the world.
    Routine MoveCard(CardPose start);

    void OnCardClick();

protected:
    void Update() override;
    void OnPointerDown(QPointF point) override;
    void OnPointerDrag(QPointF) override { FollowPointer(); }
    void OnPointerUp() override { isSwiping = false; }
    void OnClick() override { OnCardClick(); }

private:
    void FollowPointer();
    void Glide();

    double lift_ = 0;
    bool isFlying_ = false;
    bool isSwiping = false;
    /// The pointer went too far sideways for its release to be a tap.
    bool swipedBeyondClick = false;
    /// The pointer in the world: where a swipe is measured from, where it went down, where it was.
    QPointF touchPosition, firstTouchPos, lastTouchPos;
    QPointF draggedTo_;
};

}  // namespace orvane
