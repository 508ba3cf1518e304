/*
 * Refreshes a seat's presence and ends its time-out when its turn comes.
 */
#include "multiplayer/OnlinePlayerData.h"

#include "multiplayer/MultiplayerHandler.h"

namespace orvane {

void OnlinePlayerData::CheckHumanConnectivity() {
    if (BelongsToPerson()) isConnected = MultiplayerHandler::Instance->IsRoomMember(userId);
}

void OnlinePlayerData::ReturnIfPresent() {
    // The exchange clears the flag as it reads it; a permanent bot stops here unchanged.
    if (!std::exchange(isTimedOut, false)) return;
    CheckHumanConnectivity();
    isBot = !isConnected;
}

}  // namespace orvane
