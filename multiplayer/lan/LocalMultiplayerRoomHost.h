#pragma once

#include "foundation/screens/StackedUI.h"
#include "multiplayer/lobby/HostLobbyUI.h"

namespace orvane {

/// The lobby of a LAN host. The device broadcasts its room while this is open, and whoever is given
/// a seat is admitted to the room. Closing it ends LAN play.
class LocalMultiplayerRoomHost : public STACKED_UI(LocalMultiplayerRoomHost) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::HostLobbyUI, lobby)

    static LocalMultiplayerRoomHost* ShowUI();
    /// The action loads the match, once the screen has gone.
    void SetConfirmCallBack(Action callback) { confirmCallback = std::move(callback); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUserInviteConfirmed(const QString& userId);
    void LoadScene();

    Action confirmCallback, onDestroyCallback;
};

}  // namespace orvane
