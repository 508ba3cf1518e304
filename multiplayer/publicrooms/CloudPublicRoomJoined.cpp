// Following the joined room's document, and bringing it in line with the lobby.

#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/push/CloudFunctionsHandler.h"
#include "multiplayer/publicrooms/CloudPublicRoomHandler.h"
#include "platform/cloud/Cloud.h"

namespace orvane {
namespace {

// Holds the room's name across launches: RememberRoom writes it, ResumeSavedRoom reads it and
// RemoveRoomEntryFromLocal deletes it.
constexpr char kJoinedRoomKey[] = "PublicRoomID";

}  // namespace

void CloudPublicRoomHandler::StartRoomListener(const QString& roomName) {
    // A running listener is kept even if it follows another room, so whoever changes rooms must
    // stop it first.
    if (!IsAuthenticated || roomListener_) return;
    roomListener_ = Cloud::Instance->documents.Listen(
        PathOf(roomName), this, std::bind_front(&CloudPublicRoomHandler::RoomsDataChanged, this));
}

void CloudPublicRoomHandler::ResumeSavedRoom() {
    const QString roomName = AppPrefs::GetString(kJoinedRoomKey);
    if (!roomName.isEmpty()) StartRoomListener(roomName);
}

void CloudPublicRoomHandler::RememberRoom(const PublicRoomInfo& roomInfo) {
    AppPrefs::SetString(kJoinedRoomKey, roomInfo.RoomName);
    joinedRoomInfo = roomInfo;
    // One may still be running for a room that could not be read, or that seated somebody else.
    StopRoomListener();
    StartRoomListener(roomInfo.RoomName);
}

// Leaves joinedRoomInfo and RoomJoiningStatus as they are; only the room's data, its listener and
// the saved name go.
void CloudPublicRoomHandler::RemoveRoomEntryFromLocal() {
    RoomData.reset();
    StopRoomListener();
    AppPrefs::DeleteKey(kJoinedRoomKey);
    OnRoomDataChanged();
}

void CloudPublicRoomHandler::RoomsDataChanged(const DocumentSnapshot& snapshot) {
    // Cleared first, so that RoomData stays empty unless this snapshot seats the local player or
    // the room is written anew from the lobby.
    RoomData.reset();
    isRoomDataProvisional_ = false;
    if (!snapshot.exists) {
        // So it is for a new room: its creator's first snapshot finds no document.
        if (RoomJoiningStatus == Status::Joined && joinedRoomInfo) return WriteRoomFromLobby();
        StartRoutine(HandleRoomNotFound());
        return;
    }
    const auto room = PublicRoomData::FromDictionary(snapshot.data);
    // An unreadable document is no reason to forget the room: the listener and the saved name
    // stay, and a later snapshot may be readable.
    if (!room) return;
    if (room->HasLocalPlayer()) {
        RoomData = room;
        OnRoomDataChanged();
    } else if (room->CanBeJoined() && joinedRoomInfo) {
        AddOwnSeat(*room);
    } else {
        RemoveRoomEntryFromLocal();
    }
}

Routine CloudPublicRoomHandler::HandleRoomNotFound() {
    AWAIT(ServerDataTimeHandler::Instance->WaitForDate());
    // Without the server's date nothing is decided, and the saved name stays for another try.
    if (!ServerDataTimeHandler::Instance->IsDateFetched()) co_return;
    const Callback recover = [this](bool fetched) {
        if (!fetched) return;
        // The freshly read lobby decides. Without an entry for the player the room is forgotten,
        // an entry that is over or whose result was taken is left, and any other is treated as
        // joined and gets its document written.
        if (!joinedRoomInfo) return RemoveRoomEntryFromLocal();
        if (!joinedRoomInfo->CanBeJoined() || HasTakenResultOf(*joinedRoomInfo)) {
            StartRoutine(LeaveLobby(*joinedRoomInfo, {}));
            return;
        }
        RoomJoiningStatus = Status::Joined;
        WriteRoomFromLobby();
    };
    AWAIT(FetchLobbies(recover));
}

void CloudPublicRoomHandler::WriteRoomFromLobby() {
    RoomData = PublicRoomData(*joinedRoomInfo);
    // RoomsDataChanged clears this with the first snapshot. If the write fails, the callback
    // therefore drops only the copy made here and never data that came from the document.
    isRoomDataProvisional_ = true;
    StartRoutine(JoinRoom(*RoomData, RoomData->GetLocalPlayerSlot(), [this](bool created) {
        if (created) return CloudFunctionsHandler::Instance->SendPushToAll();
        // Another member may have written it first, this seat included.
        if (isRoomDataProvisional_) RoomData.reset();
    }));
}

void CloudPublicRoomHandler::AddOwnSeat(PublicRoomData room) {
    const int slot = joinedRoomInfo->GetLocalPlayerSlot();
    // A slot that the document already gives to somebody is not overwritten; the player is then
    // not added.
    if (slot == PublicRoomInfo::kNoSlot || room.Players.contains(slot)) return;
    // Only this seat is copied from the lobby entry. The other players stay as the document has
    // them.
    room.Players[slot] = joinedRoomInfo->Players[slot];
    StartRoutine(JoinRoom(room, slot, [room](bool added) {
        if (added) SendPushToRoomPlayers(room);
    }));
}

Routine CloudPublicRoomHandler::JoinRoom(PublicRoomData roomData, int slot, Callback callback) {
    const EditTask joining = Transact(roomData.RoomName, [=](const auto& document) {
        return room_edits::JoinRoom(document, roomData, slot);
    });
    AWAIT(joining);
    // The callback gets false both when the edit refuses the seat and when the transaction fails.
    Invoke(callback, joining.Result().ok);
}

Routine CloudPublicRoomHandler::LeaveRoom(QString roomName) {
    const QStringList ownIds = PlayerInfoWithToken::LocalIds();
    const EditTask leaving = Transact(
        roomName, [=](const auto& document) { return room_edits::LeaveRoom(document, ownIds); });
    AWAIT(leaving);
    // The document is deleted only after the transaction has found the room deserted, so a room
    // with members left keeps it.
    if (leaving.Result().isDeserted) AWAIT(DeleteRoom(roomName));
    RemoveRoomEntryFromLocal();
}

/// The server sweeps up what a failed deletion leaves.
Routine CloudPublicRoomHandler::DeleteRoom(QString roomName) {
    AWAIT(Cloud::Instance->documents.Delete(PathOf(roomName)));
}

void CloudPublicRoomHandler::SendPushToRoomPlayers(const PublicRoomData& room) {
    QStringList tokens;
    for (const PlayerInfoWithToken& player : room.Players) {
        // The player's own device needs no push, and a member without a token cannot be reached.
        if (!player.IsLocal() && !player.Token.isEmpty()) tokens.append(player.Token);
    }
    if (!tokens.isEmpty()) CloudFunctionsHandler::Instance->SendPushToTokens(tokens);
}

}  // namespace orvane
