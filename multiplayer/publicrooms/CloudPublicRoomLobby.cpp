// The list of open rooms, and taking and freeing a slot in it.

#include <QUuid>

#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/popups/NotEnough.h"
#include "foundation/text/StringFormatMethods.h"
#include "multiplayer/MultiplayerHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/cloud/Cloud.h"
#include "platform/engine/Log.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"

namespace orvane {
namespace {

/// When a room was created whose match is due now.
QDateTime OldestOpenRoomTime() {
    // WaitTime is in seconds: a value of 120 gives the moment 120,000 ms before the server's
    // present time. Joining and leaving drop entries created before it.
    return ServerDataTimeHandler::Instance->Now().addMSecs(
        -qRound64(CloudPublicRoomHandler::WaitTime * 1000));
}

// Hands back false so that a check can refuse in a single return. The refusal stands even when no
// popup could be shown.
bool RefuseSlot(const QString& title, const QString& text) {
    if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
        shown->SetData(title, text);
    return false;
}

/// After a registration the transport goes on under the device's id until the next start, when a
/// seat that was taken under it would be nobody's.
void ConnectUnderLastingId() {
    MultiplayerHandler* hub = MultiplayerHandler::Instance;
    if (hub->UserId != hub->PreferredUserId() && !hub->IsLan()) hub->ConnectToServer(true, {});
}

}  // namespace

// Needs a signed-in user, and does nothing while a listener is already held, so repeated calls do
// not stack up listeners.
void CloudPublicRoomHandler::StartLobbyListener() {
    if (!IsAuthenticated || lobbyListener_) return;
    lobbyListener_ = Cloud::Instance->documents.Listen(
        PathOf(PublicRoomInfo::kLobbyName), this,
        std::bind_front(&CloudPublicRoomHandler::RoomsLobbyChanged, this));
}

void CloudPublicRoomHandler::RoomsLobbyChanged(const DocumentSnapshot& snapshot) {
    Lobbies.clear();
    if (!snapshot.exists) return;
    ParseLobbies(snapshot.data);
    OnLobbiesChanged();
}

// Rebuilds the list and the local player's join state together from one lobby document. Entries
// that do not parse are skipped without failing the rest; if several rooms seat the local player,
// the last one listed becomes joinedRoomInfo.
void CloudPublicRoomHandler::ParseLobbies(const Json& lobby) {
    Lobbies.clear();
    joinedRoomInfo.reset();
    for (const Json& entry : JsonReader(lobby).List(room_edits::kLobbyListKey)) {
        const auto room = PublicRoomInfo::FromDictionary(entry);
        if (!room) continue;
        Lobbies.append(*room);
        if (room->HasLocalPlayer()) joinedRoomInfo = room;
    }
    // A snapshot can be older than an edit still on its way. A seat that is still listed must not
    // cancel a leave in progress, nor a seat not yet listed a join in progress; otherwise the
    // lobby decides the status.
    if (joinedRoomInfo) {
        if (RoomJoiningStatus != Status::LeavingInProgress) RoomJoiningStatus = Status::Joined;
    } else if (RoomJoiningStatus != Status::JoiningInProgress) {
        RoomJoiningStatus = Status::NotJoined;
    }
}

// Filters a copy, so Lobbies itself keeps rooms whose time has run out, and LeaveJoinedLobby can
// still find the player's seat in one.
QList<PublicRoomInfo> CloudPublicRoomHandler::GetLobbies() const {
    QList<PublicRoomInfo> open = Lobbies;
    open.removeIf(std::mem_fn(&PublicRoomInfo::IsExpired));
    return open;
}

// Reads the lobby once, without the listener. The callback learns whether the read succeeded, so a
// missing document reports true and leaves Lobbies as it was.
Routine CloudPublicRoomHandler::FetchLobbies(Callback callback) {
    if (!IsAuthenticated) co_return Invoke(callback, false);
    const auto reading = Cloud::Instance->documents.Get(PathOf(PublicRoomInfo::kLobbyName));
    AWAIT(reading);
    const auto& read = reading.Result();
    if (read.Ok() && read.value.exists) ParseLobbies(read.value.data);
    Invoke(callback, read.Ok());
}

// The random part keeps apart rooms created at the same moment. It contains no slash, which
// NamesRoomDocument would refuse when the room is read back.
QString CloudPublicRoomHandler::GenerateRoomName() {
    return CloudLeaderboardHandler::GetYearMonthDayCombined(
               ServerDataTimeHandler::Instance->Now()) +
           '_' + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Stops at the first failed check, so at most one message appears. It judges the caller's copy of
// the room, which may be out of date; TakeSeat checks the slot again on the stored entry.
bool CloudPublicRoomHandler::CanTakeSlot(const PublicRoomInfo& roomInfo, int slot) const {
    // A second tap while the first is on its way would buy a second seat.
    if (RoomJoiningStatus == Status::JoiningInProgress) return false;
    // Only tests the balance. JoinLobby takes the coins once the seat is written.
    if (!Global::CanDebitCurrency(Global::CurrencyType::Coins, roomInfo.EntryFee)) {
        ShowNotEnough(Global::CurrencyType::Coins, "join this room");
        return false;
    }
    if (roomInfo.Players.contains(slot)) {
        return RefuseSlot("SLOT TAKEN",
                          "Your selected slot is already taken. Please join into another slot.");
    }
    // A new room's StartTime and the cut-off for old entries both come from this clock, so nobody
    // joins before it has a date.
    if (!ServerDataTimeHandler::Instance->IsDateFetched()) {
        return RefuseSlot(
            "NETWORK PROBLEM",
            "Unable to connect to the server. Please check your internet and try again.");
    }
    return true;
}

void CloudPublicRoomHandler::JoinSlot(PublicRoomInfo roomInfo, int slot, Callback callback) {
    if (!CanTakeSlot(roomInfo, slot)) return Invoke(callback, false);
    // Comes before the seat is built, because LocalIds puts the transport's id first and Local
    // stores that one.
    ConnectUnderLastingId();
    const PlayerInfoWithToken seat = PlayerInfoWithToken::Local();
    roomInfo.Players[slot] = seat;
    // An empty name means that the player opens a new room. The fresh name matches no lobby entry,
    // so the edit lists the whole room instead of adding a seat to one.
    if (roomInfo.RoomName.isEmpty()) {
        roomInfo.RoomName = GenerateRoomName();
        roomInfo.StartTime = ServerDataTimeHandler::Instance->Now();
        roomInfo.Title =
            StringFormatMethods::GetShortString(seat.Profile.name, PublicRoomInfo::kLongestTitle);
    }
    StartRoutine(JoinLobby(roomInfo, slot, std::move(callback)));
}

// The room is taken by value because the routine goes on after JoinSlot has returned. The status
// is set before the first wait, which is what makes CanTakeSlot refuse a second tap.
Routine CloudPublicRoomHandler::JoinLobby(PublicRoomInfo roomInfo, int slot, Callback callback) {
    RoomJoiningStatus = Status::JoiningInProgress;
    // Fixed outside the edit, so that every rerun of the transaction works with the same cut-off.
    const QDateTime oldest = OldestOpenRoomTime();
    const EditTask joining = Transact(PublicRoomInfo::kLobbyName, [=](const auto& lobby) {
        return room_edits::JoinLobby(lobby, roomInfo, slot, oldest);
    });
    AWAIT(joining);

    const bool joined = joining.Result().ok;
    RoomJoiningStatus = joined ? Status::Joined : Status::NotJoined;
    if (joined) {
        // The fee is taken only now, so a refused or failed join costs nothing.
        if (roomInfo.EntryFee > 0) {
            Global::DebitCurrency(Global::CurrencyType::Coins, roomInfo.EntryFee);
        }
        RememberRoom(roomInfo);
    }
    Invoke(callback, joined);
    // Whoever lost a race saw the winner's seat while still joining, and no other news follows.
    OnLobbiesChanged();
}

// Frees the seat in the lobby first and then in the room's own document. The second step runs
// whatever the first one gave, but the status and the callback follow the lobby edit alone.
Routine CloudPublicRoomHandler::LeaveLobby(PublicRoomInfo roomInfo, Callback callback) {
    RoomJoiningStatus = Status::LeavingInProgress;
    // The listener would take the freed seat for one that is yet to be written, and sit down again.
    StopRoomListener();
    const QDateTime oldest = OldestOpenRoomTime();
    const QStringList ownIds = PlayerInfoWithToken::LocalIds();
    const EditTask leaving = Transact(PublicRoomInfo::kLobbyName, [=](const auto& lobby) {
        return room_edits::LeaveLobby(lobby, roomInfo.RoomName, ownIds, oldest);
    });
    AWAIT(leaving);
    // The loaded room document names the room to leave; without one, the name from the caller's
    // entry serves.
    const QString joinedRoom = RoomData ? RoomData->RoomName : roomInfo.RoomName;
    AWAIT(LeaveRoom(joinedRoom));

    const bool left = leaving.Result().ok;
    RoomJoiningStatus = left ? Status::NotJoined : Status::Joined;
    Invoke(callback, left);
    OnLobbiesChanged();
}

// Having no seat in any listed room counts as success, since there is nothing to leave.
void CloudPublicRoomHandler::LeaveJoinedLobby(Callback callback) {
    const auto entry = std::ranges::find_if(Lobbies, &PublicRoomInfo::HasLocalPlayer);
    if (entry == Lobbies.end()) return Invoke(callback, true);
    StartRoutine(LeaveLobby(*entry, std::move(callback)));
}

void CloudPublicRoomHandler::LeaveJoinedRoom(Callback callback) {
    if (RoomData) {
        // The routine gets its own copy of the room's lobby part, so it does not depend on
        // RoomData staying set.
        StartRoutine(LeaveLobby(*RoomData, std::move(callback)));
    } else if (!Lobbies.isEmpty()) {
        LeaveJoinedLobby(std::move(callback));
    } else {
        Log::Info("NOTHING EXIST TO DELETE");
        Invoke(callback, false);
    }
}

// Drops the whole entry, whoever still sits in it, and reports no outcome to the caller.
Routine CloudPublicRoomHandler::RemoveLobby(QString roomName) {
    AWAIT(Transact(PublicRoomInfo::kLobbyName,
                   [=](const auto& lobby) { return room_edits::RemoveLobby(lobby, roomName); }));
}

// Takes the room off the list only; its own document is not touched here.
void CloudPublicRoomHandler::RemoveJoinedLobby() {
    if (RoomData) StartRoutine(RemoveLobby(RoomData->RoomName));
}

}  // namespace orvane
