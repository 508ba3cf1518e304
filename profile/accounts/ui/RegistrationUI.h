#pragma once

#include "foundation/screens/StackedUI.h"
#include "profile/accounts/ui/AccountScreens.h"

namespace orvane {

/// Makes an account for the progress on this device.
class RegistrationUI : public STACKED_UI(RegistrationUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::InputField, nameInput)
    FIELD(orvane::InputField, emailInput)
    FIELD(orvane::InputField, passwordInput)
    /// Apple's sign-in is wired up, but not offered.
    FIELD(QQuickItem, appleSeperator)
    FIELD(QQuickItem, appleButton)
    STATE(bool, busy)

    static RegistrationUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Profile/Register"); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;

private:
    void Register();
};

}  // namespace orvane
