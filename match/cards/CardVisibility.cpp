/*
 * Keeps one card's state and moves the drawn item after it. Goal() derives the wanted pose from
 * the resting place, the lift, the enlargement and the drag; Glide() closes in on it in each
 * Update, unless MoveCard() is flying the card there. OnPointerDown() opens a drag,
 * FollowPointer() turns pointer movement into a dragged place, a swipe or a new order in the hand,
 * and OnCardClick() drops the tap that ends a wide drag.
 */
#include "match/cards/CardVisibility.h"

#include <cmath>

#include "match/cards/CardDeck.h"
#include "match/cards/CardHand.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tween.h"

namespace orvane {
namespace {

constexpr double kCardSwipeDistance = 300;
constexpr double kCardTapTolerance = 100;
constexpr double kCardFlightSeconds = 0.1;
/// A gliding card covers 95 % of its way in 3 / rate seconds.
constexpr double kCardGlideRate = 18;

}  // namespace

CardVisibility::CardVisibility() {
    interactable = false;
    keepsDrag = true;
}

void CardVisibility::SetCard(const Card* newCard) {
    card = newCard;
    HideCard();
}

void CardVisibility::ShowCard() {
    if (!card) return;
    image = resources::Sprite(QString::fromStdString(card->image));
    cardName = QString::fromStdString(card->name);
    isFaceUp = true;
    SetActive(true);
}

void CardVisibility::HideCard() {
    // A forced card leaves here without SetInteractable(false), so it stays as tappable as it was.
    if (isForceShow) return ShowCard();
    backImage = CardDeck::Instance->cardBackFace;
    isFaceUp = false;
    SetInteractable(false);
    SetActive(true);
}

void CardVisibility::Reset() {
    card = nullptr;
    isForceShow = false;
    isFaceUp = false;
    isEnlarged = false;
    isSwiping = swipedBeyondClick = false;
    Highlight(false);
    SetInteractable(false);
    SetActive(false);
}

void CardVisibility::Highlight(bool isHighlight, double move) {
    // The lift is set on a change of state alone: Highlight(true, 80) after Highlight(true) leaves
    // it at 50.
    if (std::exchange(isHighlighted, isHighlight) != isHighlight) lift_ = isHighlight ? move : 0;
}

void CardVisibility::SetInteractable(bool tappable) {
    ButtonInteraction = tappable;
    // A swipe is measured anew from here, so the way dragged before the change does not count
    // towards it.
    if (isSwiping) touchPosition = Input::Position();
    interactable = IsInteractable();
}

void CardVisibility::AllowDragging(bool drag) {
    allowDragging = drag;
    interactable = IsInteractable();
    if (!drag) isSwiping = false;
}

void CardVisibility::StoreOriginalPosAndRot(QPointF position, double angle) {
    OriginalLocalPos = position;
    OriginalLocalRot = angle;
}

CardPose CardVisibility::Goal() const {
    CardPose goal{OriginalLocalPos + QPointF(0, lift_ * upDirection), OriginalLocalRot,
                  isEnlarged ? kEnlargedScale : 1};
    if (isSwiping) goal.position.setX(draggedTo_.x());
    if (isSwiping && ButtonInteraction) goal.position.setY(draggedTo_.y());
    return goal;
}

void CardVisibility::JumpToGoal() { Goal().ApplyLocally(this); }

Routine CardVisibility::MoveCard(CardPose start) {
    start.ApplyInWorld(this);
    const CardPose from = CardPose::Local(this);
    isFlying_ = true;
    // Goal() is asked again at each step, so the card still lands in its slot when the hand is
    // rearranged during the flight.
    AWAIT(Tween(0, 1, {kCardFlightSeconds},
                [this, from](double way) { from.Towards(Goal(), way).ApplyLocally(this); }));
    isFlying_ = false;
}

void CardVisibility::OnCardClick() {
    if (!std::exchange(swipedBeyondClick, false) && ButtonInteraction) onClick(this);
}

void CardVisibility::Update() {
    FollowPointer();
    if (!isFlying_) Glide();
}

void CardVisibility::Glide() {
    const CardPose shown = CardPose::Local(this), goal = Goal();
    // The share follows the time passed, not the number of frames: 1/60 s gives 1 - exp(-0.3),
    // about 26 %, and two half frames cover as much as a whole one.
    CardPose next = shown.Towards(goal, 1 - std::exp(-kCardGlideRate * Time::Delta()));
    if (isSwiping) next.position = goal.position;
    (next.IsNear(goal) ? goal : next).ApplyLocally(this);
}

void CardVisibility::OnPointerDown(QPointF) {
    touchPosition = firstTouchPos = lastTouchPos = Input::Position();
    draggedTo_ = Goal().position;
    isSwiping = true;
    swipedBeyondClick = false;
}

void CardVisibility::FollowPointer() {
    if (!isSwiping) return;
    const QPointF pointer = Input::Position();
    if (ButtonInteraction && pointer.y() - touchPosition.y() > kCardSwipeDistance) {
        isSwiping = false;
        return Invoke(OnSwipe, this);
    }
    // Both Update and OnPointerDrag come here; moving lastTouchPos along makes each stretch count
    // once.
    const QPointF move = pointer - std::exchange(lastTouchPos, pointer);
    draggedTo_.rx() += move.x();
    // While the card may not be swiped, its height stays at the goal, so becoming tappable in
    // mid-drag causes no jump.
    draggedTo_.setY(ButtonInteraction ? draggedTo_.y() + move.y() : Goal().position.y());
    if (hand) hand->FitCardInProperPosition(this);
    if (std::abs(pointer.x() - firstTouchPos.x()) > kCardTapTolerance) swipedBeyondClick = true;
}

}  // namespace orvane
