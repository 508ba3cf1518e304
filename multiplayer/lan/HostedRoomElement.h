#pragma once

#include "multiplayer/transport/NetworkBroadcastResult.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// A host in the list of LAN games, with the button that joins it.
class HostedRoomElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, profile)
    STATE(QString, gameType)
    STATE(QString, teamType)
    /// The broadcast that the row was made from.
    NetworkBroadcastResult Room;
    Event<HostedRoomElement*> OnJoinPressed;

    /// Later broadcasts refresh only the game's settings.
    void SetData(const NetworkBroadcastResult& result);
    void OnButtonPressed(const QString&) override { OnJoinPressed(this); }

private:
    QString shownText_;
};

}  // namespace orvane
