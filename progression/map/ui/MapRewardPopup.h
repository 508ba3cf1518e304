#pragma once

#include "profile/avatars/ui/AvatarFrameDisplayUI.h"
#include "progression/map/MapLocation.h"
#include "progression/rewards/ui/RewardScreen.h"

namespace orvane {

/// Announces a completed location and offers to wear its frame.
class MapRewardPopup : public REWARD_SCREEN(MapRewardPopup) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(QQuickItem, canvasGroup)
    FIELD(orvane::AvatarFrameDisplayUI, frame)
    STATE(QString, coins)
    Action onDestroyAction;

    static MapRewardPopup* ShowUI() { return InstantiateTemplate("Prefabs/UI/Map/MapRewardPopup"); }
    MapRewardPopup* SetReward(const MapLocationRewards& rewards);
    /// The location has paid before this opens.
    void CollectReward() {}

    void OnButtonPressed(const QString& name) override;

protected:
    void OnDestroy() override { Invoke(onDestroyAction); }

private:
    MapLocationRewards Reward;
};

}  // namespace orvane
