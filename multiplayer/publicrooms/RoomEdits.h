#pragma once

#include "multiplayer/publicrooms/PublicRoomData.h"
#include "platform/cloud/Documents.h"

/// The decisions inside the public rooms' transactions, each from a document to a document. They
/// depend on their arguments alone, since a transaction may run them several times. Whatever they
/// have no reason to change stays as its writer left it.
namespace orvane::room_edits {

inline constexpr char kLobbyListKey[] = "LBS";

struct Edit {
    /// False: the edit was refused, or its transaction failed.
    bool ok = true;
    /// None: nothing is to be written.
    std::optional<Json> document;
    /// Nobody is left in the room, so its document is to be deleted.
    bool isDeserted = false;
};

// The lobby. Joining and leaving also drop the entries that were created before `oldest`.
/// Seats the player whom `room` has in `slot`, or lists `room` when the lobby lacks it.
Edit JoinLobby(const DocumentSnapshot& lobby, const PublicRoomInfo& room, int slot,
               const QDateTime& oldest);
Edit LeaveLobby(const DocumentSnapshot& lobby, const QString& roomName, const QStringList& ownIds,
                const QDateTime& oldest);
Edit RemoveLobby(const DocumentSnapshot& lobby, const QString& roomName);

// A room's own document.
/// Seats the player whom `room` has in `slot`, or writes all of `room` when the document is
/// missing.
Edit JoinRoom(const DocumentSnapshot& document, const PublicRoomData& room, int slot);
/// The first report's winners stay, and any status but Finished clears the result.
Edit UpdateRoom(const DocumentSnapshot& document, PublicRoomPlayStatus status,
                const QList<int>& winners, int collector);
Edit LeaveRoom(const DocumentSnapshot& document, const QStringList& ownIds);

}  // namespace orvane::room_edits
