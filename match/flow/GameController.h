#pragma once

#include "match/seats/Player.h"

namespace orvane {

/// Runs one match from the deal to its result. It exists exactly while a game scene does.
class GameController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int kPartnerSeat = 2;

    static inline Ref<GameController> Instance;
    static inline bool IsTimerEnabled = true;
    /// Whether "PLAY!", "TIME OUT!" and the result are announced.
    static inline bool AllowGamePlayPopups = true;
    /// The ending of the voice clips' names.
    static inline QString VoiceOver = "_Male";
    /// It moves on one seat with each match; -1 has the next deal choose one.
    static inline int DealerIndex = -1;

    /// In the order of play. Seat 0 is the local player's.
    FIELD_LIST(orvane::Player, players)
    /// The top of the draw pile.
    FIELD(orvane::CardVisibility, deck)
    /// Shown while the local seat may draw.
    FIELD(QQuickItem, deckEffect)
    FIELD(QQuickItem, tablePanel)

    /// The seat whose turn it is; -1 until the cards are dealt.
    int PlayerIndex = -1;
    int PlayDirection = 1;

    int SeatCount() const { return static_cast<int>(players.size()); }
    /// Null until the cards are dealt.
    Player* ActivePlayer() const { return players.value(PlayerIndex); }
    Player* LocalPlayer() const { return players.first(); }
    /// It is that seat's turn, and it has neither discarded nor won.
    bool AwaitsMoveOf(const Player* seat) const { return seat == ActivePlayer() && !isTurnOver_; }

    // The deal.
    void InitGame();
    /// The card flies from the deck; `show` turns even an opponent's hand face up.
    void AddCardToPlayer(int seat, const Card* card, bool show);
    /// The view's card flies from the view.
    void AddCardToPlayer(int seat, const CardVisibility* view, bool show);
    void AddCardToActivePlayer(const Card* card, bool show);

    // A turn.
    void SetDeckInteraction(bool on);
    void PullCardFromDeck();
    void PickFromLive();
    /// Discards. False when the move was refused; the card then stays where it is.
    bool PlayCard(const CardVisibility* view);
    /// Tells the other devices of the active seat's move, unless it is theirs. False when this
    /// device has no say in the turn: the move must then not be made.
    bool RecordMove(const QString& code);
    /// Over once no other device can overrule the moves made here; at once in an offline match.
    static Wait Confirmation();
    /// Keeps the partner's open hand sorted after its draw.
    Routine SortPlayerHand();
    Routine CheckForWinnerOrContinue();
    Routine NextPlayerTurn();
    void IncrementPlayerIndex();
    void ForceNextPlayerTurn();

    /// The turn timer has expired.
    void TimeOut();
    /// Has the bot logic finish the active seat's turn.
    void PerformTimeOutAction();
    /// Abandons every step of the deal or the turn that is still waiting.
    void StopTurnRoutines();

    // The end.
    void ShowWinLosePopup(bool isWin);
    void ShowGameOverUI(bool isWin);
    void HideAll();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine SelectDealer();
    Routine DistributeCards();
    void GiveCard(int seat, const Card* card, const QQuickItem* from, bool show);
    Routine ShowWinner();
    Routine GameOver(bool isWin);

    void ReportStart();
    void ReportWin();
    void ShowRewardsThenResults(bool isWin);
    Routine PlayGameOverSoundsWithDelay(bool isWin, double delay);

    bool isTurnOver_ = false;
};

}  // namespace orvane
