#pragma once

#include <QMap>

#include "multiplayer/OnlinePlayerData.h"
#include "multiplayer/sync/MatchState.h"
#include "multiplayer/sync/TurnLog.h"

namespace orvane {

class GameController;
class MultiplayerHandler;
class Player;

/// Somebody whom a lobby has seated. The id is empty for a free seat and "BOT" for a chosen bot.
struct LobbySeat {
    QString userId;
    ProfileInfo profile;
};

/// Owns an online or LAN match: its seats, the records that keep the devices in step, and the ways
/// back in when one of them drops out. The transport is its sibling. See docs/multiplayer.md.
class MultiplayerDataController : public Component {
public:
    using SeatsCallback = std::function<void(const OnlineSeats&)>;

    static inline Ref<MultiplayerDataController> Instance;
    /// How long the master keeps the seat of one who is away before the deal: long enough for a
    /// cut connection, a restarted server or a stalled device to come back.
    static constexpr double kSecondsForAbsentPeople = 15;

    /// The match being prepared or played involves other devices.
    bool IsMultiplayer = false;
    /// In server order, which every device shares; the match's first master comes first.
    OnlineSeats OnlinePlayers;
    OnlineSeats BotPlayers;
    /// Told of every seat list that arrives. Wrap it in Guard.
    SeatsCallback OnlinePlayersUpdateCallback;

    /// The controller when the match is an online one, else null.
    static MultiplayerDataController* IfOnline();
    bool IsMaster() const;

    // The room type (see RoomType) and its words for the player.
    static QString GetCurrentRoomType() { return RoomType::Current().ToText(); }
    static QString GetDefaultRoomType() { return "120"; }
    /// A malformed one changes nothing.
    static void SetRoomProperties(const QString& roomtype);
    static QString GetGameType(const QString& roomtype = GetCurrentRoomType());
    static QString GetTeamType(const QString& roomtype);
    static QString GetGameMode(const QString& roomtype);

    // Connecting and leaving.
    void ConnectToServer(bool forcedReConnect);
    /// `hostOrClient` is "Host" or "Client".
    void ConnectToLAN(const QString& hostOrClient);
    void Disconnect();
    void HandleFriendInviteConfirmation(const Json& data);
    void HandleHostClosedGame(const QString& userId);
    /// Remembers the room, so that the menu can offer to rejoin it after a restart.
    static void SaveCurrentRoomInfo();

    // Seats (sync/Seats.cpp). The master seats everybody, bots in the gaps, and tells the room.
    /// A random match, with the partner, if any, opposite.
    void SendOnlinePlayerData(const QString& partnerId);
    /// A private lobby, from its slots in their order.
    void SendOnlinePlayerData(const QList<LobbySeat>& lobbySlots);
    /// A public room, from its players by slot.
    void SendOnlinePlayerData(const QMap<int, LobbySeat>& roomPlayers, int localSlot);
    void GenerateBotOnlineData();
    Json GetConvertedOnlineProfileData() const;
    void ParseOnlineProfileData(const Json& data);
    /// From a short profile with "I".
    static std::optional<OnlinePlayerData> GetOnlinePlayerData(const Json& data);
    static bool IsPlayerLocal(const OnlinePlayerData* seat);
    /// The list fills a table of the current settings, and the local player is on it.
    bool HasCompleteSeats() const;
    /// The seats are complete, and every person they name is in the room with this device. Only
    /// such a match is dealt: a seat whose person is elsewhere would be played by two devices.
    bool AreSeatsHeld() const;
    /// The local player is on the seat list.
    bool IsSeated() const;
    /// Another person of the match is in the room with this device.
    bool IsWithOthers() const;
    /// A LAN host answers for its room, and a public room's document keeps the seats of those who
    /// are away: there, a seat is not given up with its person's leaving the room.
    static bool AreSeatsKeptWhileAway();
    void SetProfiles(SeatsCallback callback);
    /// The local seat of server index 0.
    int GetMasterIndex() const;
    int GetServerIndex(int localSeat) const;

    // Turns (sync/Turns.cpp), as the match calls them.
    void StartGame();
    /// False when another device has already played this turn for the local seat.
    bool EnableTurn();
    /// The match waits for a move. True when it is another device's, which is then replayed now or
    /// when it arrives; false when this device must make it.
    bool AskForDiscard();
    bool CanSendCardOnServer(const Player* seat) const;
    /// Every move of the match passes here first. False: it must not be made.
    bool PlayCard(const QString& code);
    /// A move is being made, and the match will ask for the next when it is done.
    bool IsMoveRunning() const { return isGameParsing; }
    /// The room has confirmed every move made here. No turn and no match ends before that.
    bool IsSettled() const;
    /// The match ends at the active seat's win. False when the room has reached another end, which
    /// leaves the match: only the room's result counts.
    bool EndMatch();
    void ResetData();

    void ReceiveDataFromServer(const QString& sender, const Json& data);
    void RequestedGameDataReceived(const Json& data);
    void UserAskedForGameData(const QString& userId, const Json& data);

    // Recovery (sync/Recovery.cpp, sync/TimeOuts.cpp).
    /// The game scene is being loaded for a match that had already begun.
    bool IsRebuilding() const { return rebuilding_.IsRunning(); }
    /// This device is on its way back into a match, and needs its full state.
    void ExpectFullGameData();
    /// Tells the player, in the menu, that there is no match to go back to.
    static void ShowGameEnded();
    /// The turn timer of a seat that another device plays has run out.
    void StartTimeOutWatch();
    /// From the seat list or a rematch's acceptance on, the match room is this device's until the
    /// deal, which waits for everybody it names. A lost connection, meanwhile, leads back into it.
    void ExpectDeal();

    // Quick chat and the rematch (sync/Signals.cpp).
    void SentChatEmoticon(int player, int id, bool isEmotiOrMessage);
    void ReceiveChatEmoticon(const Json& data);
    void AskForPlayAgain();

protected:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

private:
    static MultiplayerHandler& Hub();
    /// Logs something that a healthy match does not see.
    static void LogAnomaly(const QString& text);
    Routine HandleOnlineInviteConfirmation(Json data);
    Routine Connect(bool forcedReConnect);

    void GenerateOnlinePlayerData(const QString& partnerId);
    void GenerateOnlinePlayerData(const QList<LobbySeat>& lobbySlots);
    void GenerateOnlinePlayerData(const QMap<int, LobbySeat>& roomPlayers, int localSlot);
    /// `guests` are the seats from 1 on.
    void SeatGuests(const QList<LobbySeat>& guests);
    bool HoldsMatchSeats() const;
    void SeatNewcomers(const QList<LobbySeat>& guests);
    void SendSeatList();
    void UpdateSeats(const OnlineSeats& received);
    /// Somebody who has not come back to the room by the deal leaves the seat to a bot, under the
    /// bot's own name, and the room is told.
    void SeatBotsForAbsentPeople();
    OnlineSeat FindSeat(const QString& userId) const;

    TurnRecord CurrentRecord() const;
    void GenerateGameDataAndSend();
    void PlayDealersCard(const QString& code);
    void ReceiveOwnData(const Json& data);
    void ParseGameData();
    void Deal(int seed);
    bool CheckForCurrentTurnAndPlayCards();
    void DisplayCard(const QString& code);
    /// The next move of this turn that the room has agreed on and this device has not made.
    std::optional<QString> NextMove() const;
    /// A later turn has arrived, while a move of this one has not.
    bool IsMoveMissing() const;
    void AskForMissingGameData();

    MatchState GetFullGameData() const;
    bool CanGiveFullGameData() const;
    Routine WaitForCardPlayAndSendFullDataToPlayer(QString player);
    void AskForReconstruction();
    void ReceiveFullGameData(const Json& data);
    void Rebuild(const MatchState& state);
    Routine ParseWholeGameData(MatchState state);
    void ResumeTurn(const MatchState& state);
    void UndoUnconfirmedMoves();
    /// A seated member plays on after this device's end, having missed it: it is sent the ended
    /// state, which names the winner.
    void TellOfEnd(const QString& member);
    /// After the room's end, this device's match goes on, as a replay that differs would: it is
    /// not the room's, and is left with a notice.
    bool HasPassedRoomsEnd();
    Routine WaitForFullGameData();
    bool HasAskedForStateLongEnough(double since, double& nextAsk);
    void StopWaitingForFullGameData();
    void CarryOnAlone();
    void OnPlayerJoinedOrLeft(const QString& userId, bool joined);
    void OnMultiplayerDisconnected();
    bool HasNothingToLose() const;
    Routine ReturnToRoom();
    Routine ShowDisconnected(double delay);
    void Reconnect();

    Routine WaitForDeal();
    /// One frame of the wait for the deal: true once it has come, or the match has gone.
    bool MoveTowardsDeal(double waited);
    /// Back to the menu, with a notice.
    void GiveUpMatch();
    Routine TimeOut();
    void ChangeMaster(int& step);
    void KeepMatchMoving();

    void OnPlayAgainEvent(const Json& data);
    /// For those who may have missed it while a connection was down.
    void SendVoteAgain();
    static void ShowReadyStatus();

    /// The running match, from its start until its data is reset.
    Ref<GameController> table_;
    bool isOver_ = false;
    /// The highest message id sent or accepted.
    int lastMessageId = 0;
    TurnLog gameData;
    /// The moves of this turn that this device has made, its own unconfirmed ones included.
    QStringList playedCards;
    int turnCounter = TurnRecord::kDealTurn;
    /// A deal or a move is running; records are only stored meanwhile.
    bool isGameParsing = false;
    /// The turn whose latest record this device wrote; -2 when another did.
    int localOverwritingTurn = -2;
    /// The state at the latest move. Every device keeps it, since any may have to give it.
    std::optional<MatchState> fullData;
    /// The latest state that holds no move of this device's own making.
    std::optional<MatchState> checkpoint_;
    /// When each record that has not come back yet was sent, by its id.
    QMap<int, double> unconfirmed_;
    /// The move that the match is about to announce is a replay.
    bool isReplaying_ = false;
    /// Records may have been missed, so the match stands still until a full state arrives.
    bool isOutOfTouch_ = false;
    bool wantsFullData_ = false;
    bool wasMaster_ = false;
    /// Between the seat list, or a rematch's acceptance, and the deal.
    bool isAwaitingDeal_ = false;
    /// The seats came from whoever may seat this device, or were made in the match's room.
    bool areSeatsTaken_ = false;
    double nextRequestAt_ = 0;
    /// Real time since when everybody whom the seats name has been in the room, while the deal
    /// is awaited.
    double seatsHeldSince_ = 0;
    QStringList awaitingFullData_;
    /// The seat that won the match for the room, once this device has taken the ended state.
    std::optional<int> roomWinner_;
    /// When each member who played on after the end was last sent the ended state.
    QMap<QString, double> toldOfEnd_;
    RoutineHandle rebuilding_, waitingForState_, waitingForDeal_, watch_, disconnectNotice_,
        rejoining_;
};

}  // namespace orvane
