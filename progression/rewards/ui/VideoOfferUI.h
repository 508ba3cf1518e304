#pragma once

#include "platform/engine/Properties.h"
#include "progression/rewards/RewardMiniGame.h"

namespace orvane {

/// Wraps a button that opens the watch-video offer.
class VideoOfferUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// "Coins" or "Cash".
    STATE(QString, currency)
    STATE(int, amount)

    void OnButtonPressed(const QString&) override {
        RewardMiniGame::Show({}, Global::FromName(currency));
    }

protected:
    void Awake() override { amount = RewardMiniGame::GetAmount(Global::FromName(currency)); }
};

}  // namespace orvane
