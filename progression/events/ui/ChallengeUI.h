#pragma once

#include "foundation/screens/StackedUI.h"
#include "progression/events/ChallengeInfo.h"
#include "progression/events/ui/ChallengeMilestoneUI.h"

namespace orvane {

/// One challenge: joins it, starts its matches, counts the one just played and ends it.
class ChallengeUI : public STACKED_UI(ChallengeUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(int, challengeId)
    STATE(QString, title)
    STATE(QString, description)
    STATE(QColor, colorBg)
    STATE(int, wins)
    STATE(int, targetWin)
    FIELD(orvane::RewardElementUI, reward)
    FIELD(orvane::RewardElementUI, earned)
    STATE(bool, hasEarned)

    /// The bar's fill before the last match, and with it.
    STATE(double, bar)
    STATE(double, barIncreased)
    /// What they make is moved to its place along the bar, which is 1000 units long.
    FIELD(orvane::RowTemplate, lineInProgressBar)
    FIELD(orvane::RowTemplate, rewardInProgressBar)
    /// One marker for each chance, of which the first `spentChances` are crossed out.
    STATE(int, lossMarkers)
    STATE(int, spentChances)

    /// The main button's name is its action: "Join", "Play", "Collect", or none while it is hidden.
    STATE(QString, playButtonName)
    STATE(QString, playButtonText)
    STATE(bool, playButtonEnabled, true)
    /// Takes the main button's place while joining costs a fee; empty otherwise.
    STATE(QString, paidButtonText)
    STATE(QString, paidButtonDesc)

    static ChallengeUI* ShowUI(int id);
    /// Makes a screen that has not started yet count the match that just ended.
    void EvaluateChallenge();

    void OnButtonPressed(const QString& name) override;
    Routine HideScreen() override;

protected:
    void Start() override;

private:
    void SetData();
    void LayOutBar();
    void CalculateEarned();
    void CountLastMatch();
    Routine EvaluateChallengeRoutine(bool isWin);
    bool CheckForComplete();
    void OfferNextStep();
    void SetMainButton(const QString& name, const QString& text);

    void OnJoinPressed();
    void OnCollectPressed();
    /// Takes no more presses, and leaves the stack once the next screen has covered this one.
    void LeaveWhenCovered();

    ChallengePtr info;
    QList<ChallengeMilestoneUI*> progressRewards;
    bool isEvaluationNeeded = false;
    Action hideAction;
};

}  // namespace orvane
