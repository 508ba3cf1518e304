#pragma once

#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/transport/NetworkBroadcastResult.h"

namespace orvane {

class LocalNetworkDiscovery;

/// Play on the local network, with no server: the host is the room and its master. It stands in for
/// the chat transport from the moment a player hosts or searches until Disconnect.
class LocalMultiplayerHandler : public MultiplayerHandler {
public:
    /// Raised after every broadcast that is heard.
    static inline Event<const HeardBroadcasts&> OnBroadcastEvent;

    QString MultiplayerType() const override { return "LAN"; }
    /// `region` is the role, "Host" or "Client". Without one nothing happens.
    void ConnectToServer(bool forcedReConnect, const QString& region) override;
    /// Ends LAN play, and brings the chat transport back.
    void Disconnect() override;
    bool DisconnectIfSinglePlayerOrSendSceneLoadCommand() override;

    void SendPrivateMessage(const QString& userId, const Json& message) override;
    void SendPublicMessage(const Json& message, bool checkForPlayersCount) override;
    void ForwardPublicMessageToOthersExceptSender(const QString& sender,
                                                  const Json& message) override;

    /// `room` is the address of a host that was heard.
    void JoinNewRoomAndLeaveOlder(const QString& room, JoinCallback callback) override;
    void UserSlotConfirmed(const QString& userId) override;
    bool IsUserConnected(const QString& userId) const override;

protected:
    void Start() override;

private:
    Ref<LocalNetworkDiscovery> localNetworkDiscovery;
};

}  // namespace orvane
