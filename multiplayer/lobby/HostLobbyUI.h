#pragma once

#include "multiplayer/lobby/MultiplayerSlotHandler.h"

namespace orvane {

/// What the screens of all hosts share: the seats, the friends, and a button "Start" that is usable
/// when everybody is ready and goes to the screen around it. The kit's look for it is HostLobby.
class HostLobbyUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::MultiplayerSlotHandler, slotHandler)
    STATE(QString, gameType)
    /// There are two sides.
    STATE(bool, vsObject)
    STATE(QString, startButtonText)
    STATE(bool, canStart)
    STATE(bool, isLoading)

    /// For a host who holds a room: from now on the room is told the seats whenever somebody comes
    /// or goes, and whoever goes loses theirs.
    void FollowRoom();
    /// Tells the room the seats and has it load the match. False when the host is alone: the
    /// transport then disconnects, and the match is an offline one against the seated bots.
    bool StartMatch();

protected:
    void Start() override;

private:
    void OnReadyStatusChange(bool isReady);
    void OnPlayerJoinedOrLeft(const QString& userId, bool joined);
    void SendSeats() const;
};

}  // namespace orvane
