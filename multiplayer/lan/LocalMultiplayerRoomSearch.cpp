/*
 * Keeps a list of hosts in step with the broadcasts heard, one row for each server address.
 * Broadcast events and a repeating routine feed the same handler, so the age of a row is checked
 * even in silence. A successful join closes the screen with a callback that opens the guest's
 * lobby; without that callback, closing disconnects.
 */
#include "multiplayer/lan/LocalMultiplayerRoomSearch.h"

#include "multiplayer/MultiplayerDataController.h"
#include "multiplayer/lobby/MultiplayerInvitedUI.h"
#include "multiplayer/transport/LocalMultiplayerHandler.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

constexpr double kSecondsUntilHostIsGone = 5;

}  // namespace

LocalMultiplayerRoomSearch* LocalMultiplayerRoomSearch::ShowUI() {
    return InstantiateTemplate("Prefabs/UI/Multiplayer/LAN/LanSearch");
}

void LocalMultiplayerRoomSearch::Start() {
    StackedUI::Start();
    LocalMultiplayerHandler::OnBroadcastEvent.Subscribe(
        this, &LocalMultiplayerRoomSearch::OnBroadcastEvent);
    MultiplayerDataController::Instance->ConnectToLAN("Client");
    StartRoutine(ShowSearching());
}

void LocalMultiplayerRoomSearch::OnDestroy() {
    onDestroyCallback ? onDestroyCallback() : MultiplayerHandler::Instance->Disconnect();
}

Routine LocalMultiplayerRoomSearch::ShowSearching() {
    for (int step = 0;; ++step) {
        statusText = "Searching hosted games " + WaitingDots(step);
        AWAIT(Seconds(kSecondsPerWaitingDot));
        // Rows age even when nobody broadcasts.
        OnBroadcastEvent(lastData);
    }
}

void LocalMultiplayerRoomSearch::OnBroadcastEvent(const HeardBroadcasts& broadcasts) {
    // Kept so that the search routine can replay it and a join can read the host's latest
    // settings.
    lastData = broadcasts;
    for (const NetworkBroadcastResult& heard : std::as_const(lastData)) {
        const double age = Time::Real() - heard.receivedTime;
        HostedRoomElement* row = rooms.value(heard.serverAddress);
        // A host last heard at 100 s loses its row at 105.5 s, the age being 5.5. At exactly 5 s
        // an existing row stays, but a new one is not made, so a stale broadcast can't bring back
        // a row just removed.
        if (row && age > kSecondsUntilHostIsGone) {
            Destroy(rooms.take(heard.serverAddress));
        } else if (row || age < kSecondsUntilHostIsGone) {
            if (!row) row = rooms[heard.serverAddress] = NewRow();
            row->SetData(heard);
        }
    }
    hasRooms = !rooms.isEmpty();
}

HostedRoomElement* LocalMultiplayerRoomSearch::NewRow() {
    auto* row = GetClonedSibling<HostedRoomElement>(hostRef);
    row->OnJoinPressed.Subscribe(this, &LocalMultiplayerRoomSearch::OnJoinButtonPressed);
    return row;
}

void LocalMultiplayerRoomSearch::OnJoinButtonPressed(HostedRoomElement* host) {
    // The address is copied because the row may age out and be destroyed before the join is
    // answered.
    const QString address = host->Room.serverAddress;
    MultiplayerHandler::Instance->JoinNewRoomAndLeaveOlder(
        address, Guard(this, [this, address](bool joined) { OnJoinAnswered(address, joined); }));
}

void LocalMultiplayerRoomSearch::OnJoinAnswered(const QString& address, bool joined) {
    Log::Info(QString("Joined: ") + (joined ? "True" : "False"));
    // The player may have pressed "Close" meanwhile.
    if (!joined || !isEnabled()) return;
    // The latest word counts: the host may have opened a game of other settings since the first.
    const Json room = json::Parse(lastData[address].broadcastData).value_or(Json());
    // Set before Close, so that OnDestroy opens the guest's lobby instead of disconnecting. The
    // room is captured by value, as this runs while the screen is being destroyed.
    onDestroyCallback = [room] {
        if (MultiplayerInvitedUI* invited = MultiplayerInvitedUI::ShowUI()) invited->SetData(room);
    };
    Close();
}

}  // namespace orvane
