#pragma once

#include "progression/rewards/ui/PrizeView.h"
#include "progression/rewards/ui/RewardScreen.h"

namespace orvane {

/// Shows one reward and grants it when closed. Setting a second reward grants the first at once.
class RewardPopupUI : public REWARD_SCREEN(RewardPopupUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(QQuickItem, canvasGroup)
    FIELD(orvane::PrizeView, prizeView)
    STATE(QString, description)

    /// The open pop-up, or else a new one.
    static RewardPopupUI* ShowUI();

    RewardPopupUI* SetDescription(const QString& text);
    /// It may outlive its caller, so wrap it in Guard.
    RewardPopupUI* SetOnDestroyCallback(Action callback);

    RewardPopupUI* SetPrize(const Prize& prize);
    /// Shows a prize that was granted already. Its credit shows in the balance once it is
    /// collected.
    RewardPopupUI* ShowPaidPrize(const Prize& prize, Global::Unseen credit = {});
    RewardPopupUI* SetInventoryReward(const ItemInfo* item);
    RewardPopupUI* SetCurrencyReward(Global::CurrencyType currency, int amount);
    RewardPopupUI* SetGameWinnerReward();
    /// Shows the card that the results paid for the level.
    RewardPopupUI* SetLevelUpReward(int level);

    void CollectReward();

protected:
    void OnDestroy() override;

private:
    std::optional<Prize> owed_;
    Global::Unseen unseen_;
    Action onDestroyCallback;
};

}  // namespace orvane
