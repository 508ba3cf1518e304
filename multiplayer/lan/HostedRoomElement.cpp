#include "multiplayer/lan/HostedRoomElement.h"

#include "multiplayer/MultiplayerDataController.h"

namespace orvane {

void HostedRoomElement::SetData(const NetworkBroadcastResult& result) {
    // Every broadcast that is heard refreshes every row, and a host repeats itself.
    if (std::exchange(shownText_, result.broadcastData) == result.broadcastData) return;
    const Json data = json::Parse(result.broadcastData).value_or(Json());
    if (Room.serverAddress.isEmpty()) {
        Room = result;
        profile->SetProfile(ProfileInfo::FromShortDictionary(data));
    }
    const QString roomType = JsonReader(data).Text("T");
    gameType = MultiplayerDataController::GetGameType(roomType);
    teamType = MultiplayerDataController::GetTeamType(roomType);
}

}  // namespace orvane
