#pragma once

#include "match/cards/CardHand.h"
#include "multiplayer/OnlinePlayerData.h"

namespace orvane {

/// One seat at the table, whoever plays it: the local player, a bot or someone on another device.
class Player : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::CardHand, hand)
    STATE(bool, isLocal)
    /// The local player's partner in a team match, who plays with open cards.
    STATE(bool, isPartner)
    /// The local player is being asked to draw or to discard.
    STATE(bool, mayMove)
    /// Its winning melds are on show.
    STATE(bool, hasWon)

    STATE(bool, showTurnIndicator)
    /// The fraction of the turn that is left.
    STATE(double, turnIndicator, 1)
    /// The turn's time has run out.
    STATE(bool, turnEndIndicator)
    STATE(bool, chatBubble)
    STATE(QString, bubbleQuote)

    /// The card that is selected for discarding.
    CardVisibility* currentCard = nullptr;
    /// The bot logic plays the rest of this turn.
    bool IsTimedOut = false;
    /// Null in an offline match.
    OnlineSeat OnlinePlayerData;

    /// Its cards are open to the local player, and its win is theirs.
    bool IsOnLocalSide() const { return isLocal || isPartner; }

    // The hand.
    void AddCard(const Card* card);
    void AddCard(const Card* card, const CardPose& startPos);
    void ShowCards() { hand->ShowCards(); }
    bool IsWinner() const;
    void ShowWinnerCards();

    // The turn.
    void EnableTurn();
    void DisableTurn() { ShowHideTurnIndicator(false); }
    /// False for a seat that this device's bot logic plays.
    bool CanAskForDiscard() const;
    /// Asks for the next move: the draw, or the discard after it.
    void AskForDiscard();
    /// Replays a move code from another device.
    void PlayCard(const QString& cardname);
    /// The auto-play control: the bot logic makes the move that the player is being asked for.
    void OnPlayButton();
    void TimeOut();
    void TurnTimerLeft(int timer);

    // Choosing the discard.
    void HighlightPlayableCard(CardVisibility* card);
    /// The first call selects the card, the second plays it.
    void OnCardSelect(CardVisibility* card);
    void EndPlayerInteraction();
    /// Takes the move out of the local player's hands; a selection stays.
    void LockInput();

    void ShowHideTurnIndicator(bool isShow);
    void ShowHideChatBubble(bool isVisible);
    void SetBubbleQuote(const QString& quote) { bubbleQuote = quote; }

    Json SerializePlayer() const { return {{"t", IsTimedOut ? "1" : "0"}}; }
    void SetCurrentPlayerData(const Json& data);

protected:
    void Awake() override { hand->onClick.Subscribe(this, &Player::OnCardSelect); }
    void Update() override;

private:
    bool MustDraw() const;
    void Select(CardVisibility* card);
    /// Whether this device runs the seat as a bot.
    bool IsBotOfThisDevice() const;
    static double GetAIThinkingTime();
    void StartBotMove(double delay);
    Routine AIDiscard(double delay);
    void DiscardLikeBot();

    RoutineHandle botMove_;
};

}  // namespace orvane
