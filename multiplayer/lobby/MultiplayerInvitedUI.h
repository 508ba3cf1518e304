#pragma once

#include "foundation/screens/StackedUI.h"
#include "match/flow/GameRulesManager.h"
#include "multiplayer/lobby/SeatLineupUI.h"

namespace orvane {

/// Where a guest waits for their host: as the partner of a team search, in a private room, or on
/// the local network. It reports whether the guest is ready, and follows the host's commands.
class MultiplayerInvitedUI : public STACKED_UI(MultiplayerInvitedUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::SeatLineupUI, lineup)
    STATE(QString, status, "JOINING THE ROOM")
    STATE(QString, readyButtonText, "READY")
    /// The ready button is usable.
    STATE(bool, isSeated)
    STATE(bool, isReady)
    STATE(bool, isLoading)
    /// The host whose invitation is about to replace this screen.
    QString GotInviteFromNewUser;

    static MultiplayerInvitedUI* ShowUI();

    /// The host's short profile with "I", their id, "T", the room type, and a private room's "R".
    void SetData(const Json& data);
    void OnHostClosedGame(const QString& userId);
    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnterPrivateRoom(const QString& room);
    void ShowReadyState();
    void OnPlayersUpdated(const OnlineSeats& seats);
    void OnUserStatusUpdate(const QString& userId, int presence);
    void OnPlayerJoinedOrLeft(const QString& userId, bool joined);
    void OnDisconnected();
    void OnSearchStartEvent(const Json& data);
    void OnLoadSceneCommand(const Json& data);
    Routine WaitForPlayerData();
    void LoadScene();
    bool IsFromHost(const Json& data) const { return JsonReader(data).Text("I") == inviterUserId; }
    ProfileDisplayUI* PartnerCard() const { return lineup->profiles[lineup->seatCount / 2]; }

    Action onDestroyCallback;
    /// Empty once the host has gone.
    QString inviterUserId;
    GameRulesManager::GameMode mode_ = {};
};

}  // namespace orvane
