#pragma once

#include "foundation/screens/StackedUI.h"
#include "multiplayer/lobby/HostLobbyUI.h"

namespace orvane {

/// The host's private room. The match is played in the room itself, and uses up a room card.
class MultiplayerCustomRoomUI : public STACKED_UI(MultiplayerCustomRoomUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::HostLobbyUI, lobby)
    /// Leaves the connection to whatever replaces this screen.
    bool DonotDisconnectOnDestroy = false;

    static MultiplayerCustomRoomUI* ShowUI();
    /// The action loads the match, once the screen has gone.
    MultiplayerCustomRoomUI* SetConfirmCallBack(Action callback);
    MultiplayerCustomRoomUI* AddPermanentBotOpponents();
    MultiplayerCustomRoomUI* DontConsumeRoomCard();

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadSceneCommand(const Json& data);
    void LoadScene();

    Action confirmCallback, onDestroyCallback;
    bool shouldConsumeRoomCard = true;
};

}  // namespace orvane
