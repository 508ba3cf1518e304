#pragma once

#include "multiplayer/publicrooms/RoomEdits.h"
#include "platform/engine/Component.h"

namespace orvane {

enum class RoomJoiningStatus { NotJoined, JoiningInProgress, LeavingInProgress, Joined };

/// Keeps the public rooms in the document database: the lobby that lists them, and the document of
/// the one that the player sits in. See docs/public-rooms.md.
class CloudPublicRoomHandler : public Component {
public:
    /// May be empty, and may outlive its giver: wrap it in Guard.
    using Callback = std::function<void(bool done)>;

    static inline Ref<CloudPublicRoomHandler> Instance;
    /// Seconds from a room's creation to its match.
    static inline double WaitTime = 3599;
    static inline bool AllowPublicRoomCreationAds = false;
    static inline bool IsPlaying = false;

    /// Every readable entry of the lobby as it was last read.
    QList<PublicRoomInfo> Lobbies;
    /// The joined room as last seen.
    std::optional<PublicRoomData> RoomData;
    /// The joined room as it was when its match began.
    std::optional<PublicRoomData> PlayingRoomData;
    orvane::RoomJoiningStatus RoomJoiningStatus = orvane::RoomJoiningStatus::NotJoined;

    /// The lobby or the joining status has changed.
    Event<> OnLobbiesChanged;
    Event<> OnRoomDataChanged;

    void OnAuthenticationChanged(bool isAuthenticated);

    // The lobby (CloudPublicRoomLobby.cpp).
    void StartLobbyListener();
    void StopLobbyListener() { lobbyListener_.reset(); }
    /// The rooms whose match is not due yet.
    QList<PublicRoomInfo> GetLobbies() const;
    static QString GenerateRoomName();
    /// Takes a slot and pays its fee. A room without a name is created.
    void JoinSlot(PublicRoomInfo roomInfo, int slot, Callback callback);
    /// Leaves the room in which the lobby shows the player.
    void LeaveJoinedLobby(Callback callback);
    void LeaveJoinedRoom(Callback callback = {});
    /// Takes the joined room off the list.
    void RemoveJoinedLobby();

    // The joined room (CloudPublicRoomJoined.cpp).
    void StartRoomListener(const QString& roomName);
    /// Follows the room that the saved data names, if any.
    void ResumeSavedRoom();
    void StopRoomListener() { roomListener_.reset(); }
    /// Forgets the joined room on this device.
    void RemoveRoomEntryFromLocal();

    // Its match and the result (CloudPublicRoomMatch.cpp).
    void ChangeRoomStatusToStarted();
    void StartRoomPlaying();
    void EndRoomPlaying();
    bool IsPlayingInsideRoom() const;
    /// Takes the fee again and reopens the room's match.
    void StartRematch();
    /// Tells the room how the match ended here. A winner is owed the prize from then on.
    void ReportResult(bool isWin);
    /// Hands over the prize that is owed. False, and no call back, when there is none.
    bool ShowOwedPrize(Action onClosed = {});
    /// For a finished room: pays a winner who has not been paid, and lets go of the room.
    void CollectResult();
    void FinishGameRoom(const QList<int>& winnerSlots, int collector);
    /// Lets go of a finished room, and deletes it once no other member needs it. Without a
    /// collector, a result that the player has not seen yet is kept.
    void CheckFinishedAndDeleteRoom(int collector);

protected:
    void Awake() override { Instance = this; }
    void OnApplicationPause(bool paused) override;

private:
    using Status = orvane::RoomJoiningStatus;
    using EditTask = Task<room_edits::Edit>;

    static DocumentPath PathOf(const QString& name) { return {"public_rooms", name}; }
    /// Runs the edit as a transaction on the document of that name.
    EditTask Transact(const QString& name,
                      std::function<room_edits::Edit(const DocumentSnapshot&)> edit);
    /// Stores the coins together with what they were paid or taken for, before the room's
    /// document is written.
    static void SaveNow();

    void RoomsLobbyChanged(const DocumentSnapshot& snapshot);
    void ParseLobbies(const Json& lobby);
    Routine FetchLobbies(Callback callback);
    bool CanTakeSlot(const PublicRoomInfo& roomInfo, int slot) const;
    Routine JoinLobby(PublicRoomInfo roomInfo, int slot, Callback callback);
    Routine LeaveLobby(PublicRoomInfo roomInfo, Callback callback);
    Routine RemoveLobby(QString roomName);

    void RememberRoom(const PublicRoomInfo& roomInfo);
    void RoomsDataChanged(const DocumentSnapshot& snapshot);
    Routine HandleRoomNotFound();
    void WriteRoomFromLobby();
    void AddOwnSeat(PublicRoomData room);
    Routine JoinRoom(PublicRoomData roomData, int slot, Callback callback);
    Routine LeaveRoom(QString roomName);
    Routine DeleteRoom(QString roomName);
    static void SendPushToRoomPlayers(const PublicRoomData& room);

    Routine UpdateRoom(QString roomName, PublicRoomPlayStatus status, QList<int> winners,
                       int collector);
    static bool HasTakenResultOf(const PublicRoomInfo& room);

    bool IsAuthenticated = false;
    /// The lobby entry that holds the local player.
    std::optional<PublicRoomInfo> joinedRoomInfo;
    /// RoomData is a copy of the lobby entry, and the room's document is yet to be seen.
    bool isRoomDataProvisional_ = false;
    ListenerRegistration lobbyListener_, roomListener_;
};

}  // namespace orvane
