#pragma once

#include "foundation/screens/BaseUI.h"
#include "multiplayer/Kept.h"
#include "multiplayer/friends/ui/ProfileInviteFriendDisplayUI.h"

namespace orvane {

/// The part of a lobby that keeps a card for each friend who is online, and offers ways to find
/// more. Somebody counts as online once their details have arrived. Its look is FriendFinder.
class MultiplayerFriendFinder : public BASE_UI(MultiplayerFriendFinder) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, friendInviteText)
    STATE(QString, noFriendsOnlineString, "NO FRIENDS ONLINE")
    STATE(QString, friendAvailableString, "INVITE FRIENDS")
    /// Nothing is known yet.
    STATE(bool, loader, true)
    /// Also looks among the player's friends at the social network.
    STATE(bool, allowFB, true)
    STATE(bool, HasAnyOnlineFriend)
    FIELD(orvane::RowTemplate, friendRef)

    /// In order of arrival.
    InviteCards OnlineFriends;
    /// The first friend has come online.
    Event<> OnFriendFound;
    /// One has gone, and others remain.
    Event<const QString&> OnFriendDisconnected;
    /// The last one has gone, or none was found.
    Event<> OnAllFriendDisconnected;

    void OnInvitePressed();
    void OnAddFriendPressed();
    void OnButtonPressed(const QString& name) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    Routine FetchFriends(bool allowLogin);
    void FetchOnlineFriends();
    void CheckIfFriendFound();
    void ShowEmptyLook();
    void ScanPresence();
    void OnUserStatusUpdate(const QString& userId, int status);
    void OnUserDetailsEvent(const Json& data);
    /// Counts the visitor as the newest, and drops the cards and the follows of the oldest who are
    /// not invited beyond kept::kLobbyVisitors.
    void MakeRoomForVisitor(const QString& userId);

    /// The social network's login is offered once in a run.
    static inline bool fbChecked = false;
    QStringList fbFriends;
    /// Whom a finder of this run followed because they came by, the oldest first. A follow lasts
    /// beyond its finder, and so does this.
    static inline Newest<> visitors_{kept::kLobbyVisitors};
};

}  // namespace orvane
