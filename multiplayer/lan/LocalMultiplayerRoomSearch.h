#pragma once

#include "foundation/screens/StackedUI.h"
#include "multiplayer/lan/HostedRoomElement.h"

namespace orvane {

/// Lists the hosts that are heard on the local network, and joins one. Closing it ends LAN play;
/// after a join the guest's lobby carries on.
class LocalMultiplayerRoomSearch : public STACKED_UI(LocalMultiplayerRoomSearch) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, hostRef)
    /// Shown while there are no rooms.
    STATE(QString, statusText)
    STATE(bool, hasRooms)

    static LocalMultiplayerRoomSearch* ShowUI();
    /// Only kept: the guest's lobby loads the match by itself.
    void SetConfirmCallBack(Action callback) { confirmCallback = std::move(callback); }

    void OnJoinButtonPressed(HostedRoomElement* host);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine ShowSearching();
    /// A row lives while its host was heard within the last 5 s: a new one needs a fresher
    /// broadcast, an old one goes once its broadcast is older.
    void OnBroadcastEvent(const HeardBroadcasts& broadcasts);
    HostedRoomElement* NewRow();
    void OnJoinAnswered(const QString& address, bool joined);

    Action confirmCallback, onDestroyCallback;
    /// By the host's address.
    QMap<QString, HostedRoomElement*> rooms;
    HeardBroadcasts lastData;
};

}  // namespace orvane
