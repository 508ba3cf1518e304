#pragma once

#include "progression/rewards/ui/RewardElementUI.h"

namespace orvane {

/// A milestone's marker on a challenge's bar. Pressed, it shows what the milestone pays.
class ChallengeMilestoneUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(int, winsRequired)
    /// How far right of the marker its reward is shown.
    STATE(int, rewardShift)
    STATE(bool, showsReward)
    FIELD(orvane::RewardElementUI, reward)

    void OnButtonPressed(const QString&) override {
        const bool wasShown = showsReward;
        Component::OnButtonPressed("HideProgressRewards");
        showsReward = !wasShown;
    }
};

}  // namespace orvane
