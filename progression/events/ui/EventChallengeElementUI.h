#pragma once

#include "progression/events/ChallengeInfo.h"
#include "progression/rewards/ui/RewardElementUI.h"

namespace orvane {

/// One challenge in the list: it unlocks the challenge, or opens its screen.
class EventChallengeElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(int, challengeId)
    STATE(QString, title)
    STATE(QString, description)
    STATE(QColor, color)
    STATE(bool, joined)
    STATE(bool, locked)
    /// Markup.
    STATE(QString, playButtonText)
    STATE(QString, unlockButtonText)
    FIELD(orvane::RewardElementUI, reward)

    /// Shows the handler's current state of that challenge; null changes nothing.
    void SetData(ChallengePtr challenge);

    void OnButtonPressed(const QString& name) override;

protected:
    void OnEnable() override { SetData(info); }

private:
    void OnUnlockPressed();

    ChallengePtr info;
};

}  // namespace orvane
