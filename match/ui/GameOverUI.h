#pragma once

#include "foundation/screens/StackedUI.h"
#include "foundation/widgets/CountAnimation.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"
#include "progression/items/ui/ItemDisplayUI.h"

namespace orvane {

/// The results of a match. It pays the earnings and the experience, and leads to the next match or
/// back to the menu.
class GameOverUI : public STACKED_UI(GameOverUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(bool, won)
    STATE(QString, statusText)
    /// The caption of the earnings and that of the button that offers more.
    STATE(QString, earnedText)
    STATE(QString, freeRewardText)
    FIELD(orvane::CountAnimation, cashWon)
    FIELD(orvane::CountAnimation, coinsWon)
    /// The multiplier cards that raised the earnings.
    FIELD(orvane::ItemDisplayUI, cashMultiplier)
    FIELD(orvane::ItemDisplayUI, xpMultiplier)

    STATE(int, seatCount, 4)
    /// By seat: its profile card, and that it wants to play again.
    FIELD_LIST(orvane::ProfileDisplayUI, profiles)
    FIELD_LIST(QQuickItem, chatBubbles)
    FIELD(QQuickItem, vsObject)
    FIELD(QQuickItem, playAgain)

    STATE(QString, levelText)
    STATE(QString, expText)
    /// The bar's fill before the match, and with the gain so far.
    STATE(double, expBar)
    STATE(double, expBarInc)
    /// A level-up reward is still to be shown, which the player should not miss.
    STATE(bool, owesReward)

    static GameOverUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/GameOver"); }

    /// Fills the screen and pays the match.
    void SetData(bool isWin, int points);
    /// Shows which seats of an online match have asked to play again.
    void UpdateReadyStatus();

    static QString GetLevelString(int level);
    static QString GetExpString(int exp, int target);

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSeats();
    void PayMatch(bool isWin, int points);
    void Pay(int cash, int coins);
    void WatchAdForReward();
    void PayFreeReward();

    /// True when the level rose.
    bool AddExperience(int points);
    /// The level is stored at once, so its rewards must not depend on the animation's end.
    void SettleLevelUps();
    void ShowLevel(int level, int exp);
    Routine ExpProgress(int points, int level, int myExp);
    Routine SetExpBar(int current, int newExp, int level);

    void PlayAgain();
    void SinglePlayerPlayAgain();
    void MultiPlayerPlayAgain();
    void GoHome();
    void CloseThen(Action next);

    /// The next scene or screen.
    Action onDestroyAction;
    /// The match's earnings before doubling, and everything that this screen has paid.
    int gameCashEarned = 0, gameCoinsEarned = 0;
    int totalCashEarned = 0, totalCoinsEarned = 0;
    RoutineHandle expProgress_;
    int unshownLevelUps_ = 0;
};

}  // namespace orvane
