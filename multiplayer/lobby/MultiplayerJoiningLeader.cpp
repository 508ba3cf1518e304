// Who leads a search in a matchmaking channel. Anybody may enter one, first, unasked and with no
// limit, and then stay silent or send whatever it likes; so the lead goes to the first to arrive
// who has answered, and a search that nobody leads ends all the same.

#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/lobby/MultiplayerJoiningUI.h"

namespace orvane {

bool MultiplayerJoiningUI::IsInSearchChannel() const {
    return !searchChannel_.isEmpty() && MultiplayerHandler::Instance->RoomName == searchChannel_;
}

/// Every player in the channel comes to the same choice once the answers are in, since the channel
/// lists its members in one order of arrival for all.
QString MultiplayerJoiningUI::ElectLeader() {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (!IsInSearchChannel()) return hub->MasterUserId;
    hub->MasterUserId = hub->UserId;
    for (const QString& member : hub->PlayersInRoom()) {
        if (member == hub->UserId || answered_.contains(member)) {
            hub->MasterUserId = member;
            break;
        }
    }
    return hub->MasterUserId;
}

bool MultiplayerJoiningUI::IsLeader() {
    return ElectLeader() == MultiplayerHandler::Instance->UserId;
}

int MultiplayerJoiningUI::PlayersHeard() const {
    const QStringList members = MultiplayerHandler::Instance->PlayersInRoom();
    return 1 + int(std::ranges::count_if(
                   members, [this](const QString& member) { return answered_.contains(member); }));
}

void MultiplayerJoiningUI::OnRandomRoomJoined(const QString& room) {
    searchChannel_ = room;
    answered_.clear();
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    for (const QString& member : hub->PlayersInRoom()) {
        if (member != hub->UserId) hub->AskUserDetails(member);
    }
    ElectLeader();
}

}  // namespace orvane
