#pragma once

#include "foundation/screens/StackedUI.h"
#include "match/flow/GameRulesManager.h"

namespace orvane {

class MultiplayerCustomRoomUI;

/// The ways to play with other people. A route may outlive the menu, so it takes what it needs
/// along.
class MultiplayerModeSelection : public STACKED_UI(MultiplayerModeSelection) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Loads the match, once the chosen route's lobby is done.
    Action confirmCallback;

    static MultiplayerModeSelection* ShowUI();
    MultiplayerModeSelection* SetConfirmCallBack(Action callback);

    /// Opens the mode's route without showing the menu.
    void HandleModeAndDestroy(GameRulesManager::GameMode mode);
    void OnButtonPressed(const QString& name) override;

    /// Searches for a match of the chosen settings.
    static void FindQuickMatch(Action confirm);
    /// Opens a private room of the chosen settings.
    static MultiplayerCustomRoomUI* HostPrivateRoom(Action confirm);

protected:
    void Start() override;

private:
    void OpenQuickMatch() const;
    void OpenPrivateRoom() const;
    void OpenLan() const;

    bool shouldAddToFade = true;
};

}  // namespace orvane
