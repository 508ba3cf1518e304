#pragma once

#include "foundation/screens/StackedUI.h"
#include "multiplayer/lobby/SeatLineupUI.h"

namespace orvane {

/// Finds the other players of an online match, has the master seat them, and moves everybody into
/// a fresh room. A search that ends alone leads to a match against bots.
class MultiplayerJoiningUI : public STACKED_UI(MultiplayerJoiningUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, statusText)
    STATE(bool, isTableFull)
    FIELD(orvane::SeatLineupUI, lineup)
    /// Leaves the connection and the seats to whatever replaces this screen.
    bool DonotDisconnectOnDestroy = false;

    static MultiplayerJoiningUI* ShowUI();
    /// The action loads the match, once the screen has gone.
    MultiplayerJoiningUI* SetConfirmCallBack(Action callback);

    void JoinRandomRoom();
    /// Searches for a team match. Without a partner, the search finds one first.
    void StartHosting(const QString& partner, const std::optional<ProfileInfo>& profile);
    /// Follows the host's search.
    void JoinInvitedRoom(const QString& host, const std::optional<ProfileInfo>& profile);
    void OnClosePressed() { Close(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Routine WaitForPlayers(bool finish);
    Routine FinishSearch();
    /// Waits for the match that this device has called, or another has.
    Routine AwaitMatchRoom();
    Routine PlayAgainstBots();
    /// Leaves the match's room for bots.
    Routine PlayAlone();
    /// Whoever led this player into a room has not seated it there.
    Routine NotSeated();
    Routine WaitForPlayerData();
    void LoadScene();

    void SetPartner(const QString& userId, const std::optional<ProfileInfo>& profile);
    // MultiplayerJoiningLeader.cpp
    bool IsInSearchChannel() const;
    bool IsInPairsRoom() const;
    /// Leads the search in its channel, or is the master of the room.
    bool IsLeader() const;
    /// Moves the search on when its channel can give no table, and ends it when the table is full.
    void Reconsider();
    /// A leader of a full table who does not end the search in time loses the lead.
    Routine AwaitLeader(QString leader);
    /// The search goes on, in another channel, after a leader who did not seat this player.
    void ResumeSearch();
    /// The search's time is not up.
    bool HasTimeLeft() const;
    /// Back to searching where the device is, for the rest of the search's time.
    void SearchOn();
    void OnRandomRoomJoined(const QString& room);
    void SeatPlayers();
    bool IsFromLeader(const Json& command);
    void OnPlayersUpdated(const OnlineSeats& seats);
    void OnUserDetails(const Json& data);
    void OnPlayerJoinedOrLeft(const QString& userId, bool joined);
    void OnLoadSceneCommand(const Json& data);
    void OnGameRoomJoined();
    void OnTeamFormedEvent(const Json& data);
    void OnJoinRoomEvent(const Json& data);
    /// Back in the room where two pairs met, after a loss of the connection, or not let in.
    void OnPairsRoomRejoined(bool joined);
    /// The master asks those who were in the room before it came there.
    void AskWhoIsInRoom();
    void OnUserStatusUpdate(const QString& userId, int status);
    void OnDisconnected();
    Routine SearchAgain();
    void OnHostClosedGame(const QString& userId);

    Action confirmCallback, onDestroyCallback;
    bool isSearchFinished = false;
    bool isGameRoomJoined = false;
    /// The command that ends the search has come, the own included.
    bool isLoadCommandTaken_ = false;
    double searchStart_ = 0;
    QString partnerId;
    /// The stranger who has chosen this player as a partner.
    QString teamLeaderId_;
    /// The room where this device's pair has met another, while the search goes on there.
    QString pairsRoom_;
    double waitTime = 20;
    /// Asks the transport for a matchmaking channel; empty while the search follows somebody else.
    Action search_;
    RoutineHandle finishing_, awaitingLeader_, waitingForPlayers_, searchingAgain_;
};

}  // namespace orvane
