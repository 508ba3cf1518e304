#pragma once

#include "platform/engine/Json.h"
#include "platform/engine/WayOut.h"
#include "platform/engine/controls/InputField.h"

namespace orvane {

/// Who the provider says the player is.
struct SandboxUser {
    QString id, token;
};

/// The sign-in sheet of the server's sandbox, which stands in for the identity providers of a
/// phone: the player types a name, and one name is always the same user.
class SandboxSignIn : public Component, public IWayOut {
    Q_OBJECT
    QML_ELEMENT

public:
    QString WayOut() const override { return "Close"; }

    STATE(QString, providerName)
    STATE(QString, problem)
    STATE(bool, waiting)
    FIELD(InputField, nameField)

    /// None when the player cancels, and without a sheet when the server has no sandbox.
    static Task<std::optional<SandboxUser>> Ask(const QString& providerName,
                                                const QString& nonce = {});

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override { answer_.Resolve(std::nullopt); }

private:
    Routine Submit();

    QString nonce_;
    Promise<std::optional<SandboxUser>> answer_;
};

}  // namespace orvane
