#pragma once

#include "foundation/screens/StackedUI.h"
#include "platform/engine/controls/Button.h"
#include "progression/items/scratch/ScratchCardEffect.h"
#include "progression/rewards/ui/PrizeView.h"

namespace orvane {

/// A scratch card with a prize under its coating. The first scratch over the prize spends the card,
/// and from then on the prize is the player's however the screen ends.
class ScratchCardUnlockUI : public STACKED_UI(ScratchCardUnlockUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(Quellin::ScratchCardEffect, scratch)
    /// The card faces, by grade.
    FIELD_LIST(QQuickItem, scratchImages)
    FIELD(orvane::Button, okButton)
    FIELD(orvane::PrizeView, rewardContainer)
    /// The prize area has been touched.
    STATE(bool, rewardRevealed)

    static ScratchCardUnlockUI* ShowUI();

    void SetCardInfo(const ItemInfo* card);
    Routine ShowScreen() override;
    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;
    void OnDestroy() override { FinishStartedCard(); }

private:
    void SetReward();
    void RewardRevealPercentage(double percentage);
    void FinishStartedCard();
    void CollectReward();

    const ItemInfo* item = nullptr;
    std::optional<Prize> prize_;
    /// The prize is paid at the first scratch, but shown in the balance only when uncovered.
    Global::Unseen unseenPrize_;
    bool collected_ = false;
};

}  // namespace orvane
