#pragma once

#include "foundation/screens/StackedUI.h"
#include "foundation/widgets/ToggleGroupExtended.h"

namespace orvane {

/// The membership that every player holds: its daily reward and the switch for advertisements.
class VipUI : public STACKED_UI(VipUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QVariantList, gift)
    STATE(QString, dailyRewardButtonText)
    STATE(bool, canCollect)
    /// Off, then on.
    FIELD(orvane::ToggleGroupExtended, ads)

    static VipUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/VIP/Vip"); }
    /// For a new server day.
    static void OfferDailyReward() { SetReward(Reward::Available); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;

private:
    enum class Reward { NotYet, Available, Collected };

    static void SetReward(Reward state);
    void CheckForDailyReward();
    void OnCollectPressed();
    static void OpenMembersBoards();
    void OnAdToggleSelected(int index);
};

}  // namespace orvane
