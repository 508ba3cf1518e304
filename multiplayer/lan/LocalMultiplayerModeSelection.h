#pragma once

#include "foundation/screens/StackedUI.h"

namespace orvane {

/// The way into LAN play: host a game, or look for one.
class LocalMultiplayerModeSelection : public STACKED_UI(LocalMultiplayerModeSelection) {
    Q_OBJECT
    QML_ELEMENT

public:
    static LocalMultiplayerModeSelection* ShowUI();
    /// The action loads the match.
    void SetConfirmCallBack(Action callback) { confirmCallback = std::move(callback); }

    void OnButtonPressed(const QString& name) override;

private:
    void OpenHostScreen();

    Action confirmCallback;
};

}  // namespace orvane
