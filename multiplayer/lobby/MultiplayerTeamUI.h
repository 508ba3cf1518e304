#pragma once

#include "foundation/screens/StackedUI.h"
#include "multiplayer/lobby/HostLobbyUI.h"

namespace orvane {

/// Comes before the search for a team match: the player may invite a friend as their partner.
class MultiplayerTeamUI : public STACKED_UI(MultiplayerTeamUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::HostLobbyUI, lobby)

    static MultiplayerTeamUI* ShowUI();
    /// The action loads the match, once the search is over.
    void SetConfirmCallBack(Action callback) { confirmCallback = std::move(callback); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartSearch();
    void SendSearchOrClosedCommanadToAllInvitedPlayers(bool isSearchOrClosed) const;

    Action confirmCallback;
    bool isSearching_ = false;
};

}  // namespace orvane
