#pragma once

#include "foundation/screens/StackedUI.h"
#include "profile/accounts/ui/AccountScreens.h"

namespace orvane {

/// Signs in to an account that exists, or has its password reset.
class LoginUI : public STACKED_UI(LoginUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::InputField, emailInput)
    FIELD(orvane::InputField, passwordInput)
    /// Apple's sign-in is wired up, but not offered.
    FIELD(QQuickItem, appleSeperator)
    FIELD(QQuickItem, appleButton)
    STATE(bool, busy)

    static LoginUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Profile/Login"); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;

private:
    void Login();
    void ForgotPassword();
};

}  // namespace orvane
