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
    Routine PlayAgainstBots();
    /// Leaves the match's room for bots.
    Routine PlayAlone();
    Routine WaitForPlayerData();
    void LoadScene();

    void SetPartner(const QString& userId, const std::optional<ProfileInfo>& profile);
    // MultiplayerJoiningLeader.cpp
    bool IsInSearchChannel() const;
    QString ElectLeader();
    bool IsLeader();
    /// This device and the others in the channel who have answered it.
    int PlayersHeard() const;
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
    void OnUserStatusUpdate(const QString& userId, int status);
    void OnDisconnected();
    Routine SearchAgain();
    void OnHostClosedGame(const QString& userId);

    Action confirmCallback, onDestroyCallback;
    bool isSearchFinished = false;
    bool isGameRoomJoined = false;
    bool hasLoadCommand_ = false;
    QString partnerId;
    /// The stranger who has chosen this player as a partner.
    QString teamLeaderId_;
    /// The matchmaking channel that the search has found, which anybody may enter and leave
    /// unasked.
    QString searchChannel_;
    /// Those in the channel who have given their details, and thus play.
    QSet<QString> answered_;
    double waitTime = 20;
    /// Asks the transport for a matchmaking channel; empty while the search follows somebody else.
    Action search_;
    RoutineHandle finishing_, searchingAgain_;
};

}  // namespace orvane
