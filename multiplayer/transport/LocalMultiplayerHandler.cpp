/*
 * Carries the room's messages over a single LocalNetworkDiscovery, which is added on the first
 * connect that names a role and reused after that. Connecting packs the player's profile, id and
 * room type into the broadcast text, then starts the discovery as host or client. Sends, joins and
 * admissions go straight on to it, and before it exists they do nothing or report failure. Leaving
 * destroys this component and adds a ChatCloudHandler in its place.
 */
#include "multiplayer/transport/LocalMultiplayerHandler.h"

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/transport/ChatCloudHandler.h"
#include "multiplayer/transport/LocalNetworkDiscovery.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "profile/ProfileHandler.h"

namespace orvane {

void LocalMultiplayerHandler::Start() { Log::Info("Starting LAN"); }

void LocalMultiplayerHandler::ConnectToServer(bool, const QString& region) {
    if (region.isEmpty()) return;
    if (!localNetworkDiscovery) localNetworkDiscovery = AddComponent<LocalNetworkDiscovery>(this);
    UserId = PreferredUserId();

    // UserId has to be set by now: a client that connects takes the host's id from the "I" of this
    // text.
    Json room = ProfileHandler::Instance->Profile.ToShortDictionary();
    room["I"] = UserId;
    room["T"] = MultiplayerDataController::GetCurrentRoomType();
    LocalNetworkDiscovery& network = *localNetworkDiscovery;
    network.SetBroadcastData(json::Dump(room));
    // An earlier role still holds the port, and OpenHost refuses to start while it does. The
    // broadcast text just set survives this call.
    network.Disconnect();
    // A text that is too long starts neither role. Whatever is not "Host" listens as a client.
    if (network.Initialize()) region == "Host" ? network.StartAsServer() : network.StartAsClient();
}

void LocalMultiplayerHandler::Disconnect() {
    // A second call must not add another chat transport.
    if (IsDestroyed()) return;
    DestroyImmediate(this);
    AddComponent<ChatCloudHandler>(parentItem())->ConnectToServer(false, {});
}

bool LocalMultiplayerHandler::DisconnectIfSinglePlayerOrSendSceneLoadCommand() {
    if (!localNetworkDiscovery) return true;
    // The count covers admitted connections, not this player: a host with one guest gets 1 here,
    // where the chat transport would count 2.
    if (localNetworkDiscovery->PlayersInRoom() == 0) {
        Disconnect();
        return true;
    }
    SendLoadSceneCommand(Json::object());
    // The connections stay open, so the room plays on but is no longer announced. On a client this
    // does nothing.
    localNetworkDiscovery->StopBroadcast();
    return false;
}

void LocalMultiplayerHandler::SendPrivateMessage(const QString& userId, const Json& message) {
    if (localNetworkDiscovery) localNetworkDiscovery->SendDataToUser(userId, message);
}

void LocalMultiplayerHandler::SendPublicMessage(const Json& message, bool) {
    if (localNetworkDiscovery) localNetworkDiscovery->SendDataToAll(message);
}

void LocalMultiplayerHandler::ForwardPublicMessageToOthersExceptSender(const QString& sender,
                                                                       const Json& message) {
    // A client that has lost its host is master too, but has nobody to pass anything on to.
    if (!localNetworkDiscovery || !localNetworkDiscovery->IsServer()) return;
    // The others believe this entry, so it says whose connection the message came by.
    Json relayed = message;
    // AddUserIdToData keeps an entry that is already there. Without this line it would put in the
    // host's id, or let through whatever name the message brought along.
    relayed[LocalNetworkDiscovery::kSenderKey] = sender;
    localNetworkDiscovery->SendDataToAll(relayed, sender);
}

void LocalMultiplayerHandler::JoinNewRoomAndLeaveOlder(const QString& room, JoinCallback callback) {
    if (!localNetworkDiscovery) return Invoke(callback, false);
    localNetworkDiscovery->ConnectToServerAddress(room, std::move(callback));
}

// Until this call the user's connection is known but gets none of the messages sent to all.
void LocalMultiplayerHandler::UserSlotConfirmed(const QString& userId) {
    if (localNetworkDiscovery) localNetworkDiscovery->UserAddedInRoom(userId);
}

// On a client the answer is the same for every id: true once its host is admitted.
bool LocalMultiplayerHandler::IsUserConnected(const QString& userId) const {
    return localNetworkDiscovery && localNetworkDiscovery->IsUserInRoom(userId);
}

}  // namespace orvane
