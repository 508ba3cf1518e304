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
    /// The list's view, from the template: how far it is scrolled, how tall it is, and how far
    /// apart its cards stand.
    STATE(double, listScroll)
    STATE(double, listHeight)
    STATE(double, rowPitch, 1)
    /// Where the first live card stands in the list, and how tall the whole list is. Only the
    /// cards in view and one more exist, since a stuffed lobby would cost every visitor dear.
    STATE(double, rowsFrom)
    STATE(double, rowsHeight)

    static MultiplayerPublicRoomsUI* ShowUI();

    void OnButtonPressed(const QString& name) override;
    void OnRoomCreation(int prize, int fee);
    void OnLobbiesChanged();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Routine FollowLobby();
    void ShowRooms(const QList<PublicRoomInfo>& rooms, bool allowSlotInteraction);
    /// Puts the cards where the list is scrolled to; `refill` shows every card's room anew.
    void ShowRoomsInView(bool refill);
    void WatchOwnRoom();
    void ChooseNewRoom();
    void Leave();
    /// False when the player has no room.
    static bool ShowOwnRoom();

    /// The cards that exist, for the rooms from `firstShown_` on.
    QList<PublicRoomElementUI*> roomList;
    /// Those listed; with none, a placeholder of a free room.
    QList<PublicRoomInfo> rooms_;
    bool allowSlotInteraction_ = false;
    qsizetype firstShown_ = 0;
    /// Till the start of the player's room, whose card may be out of view.
    std::optional<Countdown> ownRoomStart_;
    std::optional<int> ownRoomSeconds_;
};

}  // namespace orvane
