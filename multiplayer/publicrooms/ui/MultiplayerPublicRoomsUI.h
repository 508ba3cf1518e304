#pragma once

#include "foundation/screens/StackedUI.h"
#include "multiplayer/publicrooms/ui/PublicRoomElementUI.h"

namespace orvane {

/// The list of open public rooms, where the player takes a seat or creates a room.
class MultiplayerPublicRoomsUI : public STACKED_UI(MultiplayerPublicRoomsUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, roomRef)
    /// Named "Create", or "Show" while the player has a room.
    FIELD(orvane::Button, createButton)
    STATE(QString, createButtonText, "CREATE ROOM")
    STATE(QString, loadingText)
    STATE(bool, loader)
    /// One of the listed rooms holds the player.
    STATE(bool, canLeave)

    static MultiplayerPublicRoomsUI* ShowUI();

    void OnButtonPressed(const QString& name) override;
    void OnRoomCreation(int prize, int fee);
    void OnLobbiesChanged();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine FollowLobby();
    void ShowRooms(const QList<PublicRoomInfo>& rooms, bool allowSlotInteraction);
    void ChooseNewRoom();
    void Leave();
    /// False when the player has no room.
    static bool ShowOwnRoom();

    QList<PublicRoomElementUI*> roomList;
};

}  // namespace orvane
