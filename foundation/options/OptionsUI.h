#pragma once

#include "foundation/screens/StackedUI.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// The options screen: the player's card, the ways to other screens, and the panels of settings,
/// cosmetics and items, which look after themselves.
class OptionsUI : public STACKED_UI(OptionsUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, profile)

    static OptionsUI* ShowUI() { return InstantiateOnce("Prefabs/UI/Options"); }

    void OnButtonPressed(const QString& name) override;

protected:
    void OnEnable() override;
};

}  // namespace orvane
