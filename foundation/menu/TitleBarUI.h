#pragma once

#include "foundation/screens/BaseUI.h"
#include "foundation/widgets/CountAnimation.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// The strip at the top of the menu scene: the player's card and the three balances.
class TitleBarUI : public BASE_UI(TitleBarUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, profile)
    FIELD(orvane::CountAnimation, cashAnimator)
    FIELD(orvane::CountAnimation, coinAnimator)
    FIELD(orvane::CountAnimation, rupeeAnimator)
    FIELD(QQuickItem, topBar)
    /// The hint that invites the first tap on the card.
    STATE(bool, editProfileIcon)

    static TitleBarUI* ShowUI();

    void SetProfile(const ProfileInfo& shown) { profile->SetProfile(shown); }
    /// Moves the bar below a notch.
    void SetOffset();
    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    /// The balances last shown.
    int cash = -1, coins = -1, rupees = -1;
};

}  // namespace orvane
