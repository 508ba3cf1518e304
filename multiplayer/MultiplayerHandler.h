#pragma once

#include <QMap>

#include "multiplayer/Kept.h"
#include "multiplayer/OnlinePlayerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"

namespace orvane {

/// The one live transport, and the hub through which every message between devices passes. A
/// transport only moves envelopes and reports who comes and goes; this base builds the envelopes,
/// checks those that arrive and raises their events. See docs/multiplayer.md.
class MultiplayerHandler : public Component {
public:
    using JoinCallback = std::function<void(bool joined)>;
    static constexpr int kOffline = 0, kOnline = 2;

    static inline Ref<MultiplayerHandler> Instance;

    // The events are static, so that they outlive a swap of transports. Where their data has an
    // "I", the hub has set it to the sender.
    static inline Event<const Json&> OnUserDetailsEvent;
    static inline Event<const QString&, int> OnUserStatusEvent;
    static inline Event<const Json&> OnUserInvitationResponseEvent;
    static inline Event<const QString&> OnRandomRoomJoined;
    static inline Event<const QString&, bool> OnPlayerJoinedOrLeft;
    static inline Event<const Json&> OnProfileDataEvent;
    static inline Event<const Json&> OnLoadSceneEvent;
    /// Another member's turn record, with its sender.
    static inline Event<const QString&, const Json&> OnGameDataEvent;
    /// A turn record of this device has come back, in its place among the room's messages.
    static inline Event<const Json&> OnOwnGameDataEvent;
    static inline Event<const Json&> OnFullGameDataEvent;
    static inline Event<const Json&> OnReadyStatusEvent;
    static inline Event<const Json&> OnSearchStartEvent;
    static inline Event<const Json&> OnJoinRoomEvent;
    static inline Event<const Json&> OnTeamFormedEvent;
    static inline Event<const Json&> OnPlayAgainEvent;
    static inline Event<const Json&> OnLiveChatEvent;
    static inline Event<> OnMultiplayerDisconnected;

    QString UserId;
    /// Whose presence is followed.
    QStringList UserFriendIds;
    /// Presence by user id.
    QMap<QString, int> Friends;
    /// Everybody whose details have arrived, by user id, within kept::kStrangerDetails of
    /// strangers.
    QMap<QString, OnlinePlayerData> PlayersData;
    /// Empty outside a room.
    QString RoomName;
    /// Who plays the bots and the seats that timed out; empty while that is not known. The hub
    /// alone decides it, through SetMaster.
    const QString& MasterUserId = master_;

    /// The social id, else the account's, else the device's.
    static QString PreferredUserId();

    bool IsLan() const { return MultiplayerType() == "LAN"; }
    /// Followed, in the room, or a host whose confirmation is awaited: not a stranger.
    bool IsKnown(const QString& userId) const;
    /// Only members have a say in a room's match.
    bool IsRoomMember(const QString& userId) const {
        return userId == UserId || IsUserConnected(userId);
    }

    // What a transport implements.
    virtual bool IsConnected() const { return false; }
    /// Out of touch outside a room for longer than a passing break, and trying to come back.
    virtual bool IsOffline() const { return false; }
    virtual bool IsMaster() const { return !master_.isEmpty() && master_ == UserId; }
    virtual QStringList PlayersInRoom() const { return {}; }
    virtual QString MultiplayerType() const { return {}; }
    virtual void ConnectToServer(bool /*forcedReConnect*/, const QString& /*region*/) {}
    virtual void AddFriends(const QStringList& friends) { UserFriendIds = friends; }
    virtual void RemoveFriends(QStringList friends);
    virtual void SendPrivateMessage(const QString& /*userId*/, const Json& /*message*/) {}
    /// With `checkForPlayersCount`, only when somebody else is in the room.
    virtual void SendPublicMessage(const Json& /*message*/, bool /*checkForPlayersCount*/) {}
    virtual void ForwardPublicMessageToOthersExceptSender(const QString& /*sender*/,
                                                          const Json& /*message*/) {}
    virtual void JoinRandomOrCreate(const QString& /*type*/) {}
    virtual void JoinRandomTeamMatchOrCreate(const QString& /*partner*/, const QString& /*type*/) {}
    virtual void AskPlayerToJoinMatch(const QString& /*player*/) {}
    /// The room holds the whole table, and the details of each member have come: one who has not
    /// answered yet, a device stopped as it arrived say, could only be seated as a bot.
    virtual bool EndSearchIfAllConnected() const { return false; }
    /// True when this device is alone, and the match therefore an offline one.
    virtual bool DisconnectIfSinglePlayerOrSendSceneLoadCommand() { return true; }
    virtual void SendSceneLoadCommandToPlayer(const QString& /*playerId*/) {}
    /// Leaves the room and stays reachable.
    virtual void Disconnect() {}
    virtual void DisconnectImmediately() {}
    /// The callback may be empty, and may outlive its giver: wrap it in Guard.
    virtual void JoinNewRoomAndLeaveOlder(const QString& /*room*/, JoinCallback /*callback*/) {}
    virtual int GetPlayersCountInCurrentRoom() const { return 0; }
    virtual QString GetCloudRegion() const { return {}; }
    /// Succeeds only when somebody is still in the room.
    virtual void RejoinRoom(const QString& /*region*/, const QString& /*roomName*/,
                            JoinCallback /*callback*/) {}
    virtual void LeaveCurrentRoom() {}
    virtual void UserSlotConfirmed(const QString& /*userId*/) {}
    virtual bool IsUserConnected(const QString& /*userId*/) const { return false; }

    // Envelopes.
    void RequstUser(const QString& userId, const char* kind, const Json& data);
    void RespondUser(const QString& userId, const char* kind, const Json& data);
    void PublishMessage(const char* kind, const Json& data, bool checkForPlayersCount);

    // Friends and invitations.
    void AskUserDetails(const QString& userId);
    void SendUserDetailsToUser(const QString& userId);
    void SendInviteToUser(const QString& userId);
    void AcceptInvite(const QString& userId, const Json& invitation);
    /// An invitation from the chat cloud: the inviter's short profile, "I" and "T".
    void ShowInvitePopup(const Json& data);
    void RejectInvite(const QString& userId);
    void SendInviteResponseConfirmation(const QString& userId);
    /// Whether this device may answer the sender a message of that kind that it did not ask for:
    /// within the bounds of kept::kAnswers, so that strangers cannot spend its own allowance at the
    /// server.
    bool MayAnswer(const QString& sender, const char* kind);
    void SendLiveMessage(const QString& player, const QString& text);

    // Lobbies.
    void SendReadyStatus(const QString& userId, bool isReady);
    void SendSearchStartOrHostClosedCommand(const QString& player, bool isStartOrClose);
    void SendOnlinePlayersProfiles(const Json& seatList);
    void SendLoadSceneCommand(const Json& data);
    void SendLoadSceneCommand(const QString& player, const Json& data);
    void SendJoinRoomCommand(const Json& data);
    void SendJoinRoomCommand(const QString& player, const Json& data);
    void SendTeamFormedCommand();

    // The match.
    void SendGameData(const Json& record);
    void SendGameData(const QString& player, const Json& record);
    void SendFullGameData(const QString& player, const Json& state);
    void RequestGameData(const QString& player, const Json& data);
    void SendChatData(const Json& data);
    void SendPlayAgainCommand();
    /// Takes over a running match, and tells the room.
    void MakeMeMaster();
    /// This device decides the match of a room that it has made, or that the others have left.
    void TakeTheLead() { SetMaster(UserId); }
    /// The room may have chosen another master while this device was away.
    void ForgetMaster() { SetMaster({}); }
    /// This device follows a load command into a room that its sender has made for the match, its
    /// own command included: the sender is that room's master, whoever was master of the room
    /// before, and those whom the command names are the match's players.
    void FollowInto(const Json& command);
    /// From now on, only these may be the master of the room, and the first of them in the room's
    /// order of arrival is; empty lets any member be. It ends with the room.
    void ChooseMasterAmong(const QStringList& players);
    /// Whether this device is the first of its room in the room's order of arrival, the one order
    /// that every member sees alike.
    bool IsFirstInRoom() const { return !UserId.isEmpty() && FirstEligibleMaster() == UserId; }
    /// The one rule of whose commands move this device: its own; in a matchmaking channel the
    /// search's leader, or the one whose held or late command it followed; elsewhere the master.
    /// And for a short while after this device lost its connection in a search, the leader of its
    /// table then, who may have led the others into their match meanwhile.
    bool MayLead(const QString& sender) const;
    /// Whether this device leads: the search in its channel, or else the room as its master.
    bool Leads() const { return IsInSearchChannel() ? LeadsSearch() : IsMaster(); }

    // A search in a matchmaking channel, which anybody may enter first, unasked and without a
    // limit, and then stay silent or say anything (MultiplayerHandlerSearch.cpp). Its table is the
    // first `seats` members in the channel's one order of arrival for all; those further back are
    // not seated there.
    /// The channel that the search is in now, or empty.
    const QString& SearchChannel() const { return search_.channel; }
    /// How many the channel's table seats.
    int SearchSeats() const { return search_.seats; }
    bool IsInSearchChannel() const {
        return !search_.channel.isEmpty() && RoomName == search_.channel;
    }
    /// The first of the table who is this device, or who has answered and not been deposed; empty
    /// while one before that may still answer, and when this device has no seat at the table.
    QString SearchLeader() const;
    bool LeadsSearch() const { return SearchLeader() == UserId; }
    /// This device and those of its table who have answered and have not been deposed.
    int PlayersHeard() const;
    /// The table can never be full of players: a seat at it is not this device's, or is held by
    /// one who did not answer in time or who led nobody. The search then goes on elsewhere.
    bool IsSearchStuck() const;
    /// The device has been alone in its channel for a while: those who would join it may have
    /// passed it by, and seats may have come free in channels before it.
    bool IsSearchAlone() const;
    /// A leader who did not end the search in time loses the lead in this channel: a device that
    /// was busy for a few seconds may lead again where it is met next. One who led into a room and
    /// seated others or nobody loses it for the rest of the search.
    void DeposeSearchLeader(const QString& leader, bool forTheSearch = false);
    /// The channel is not worth coming back to: its table has no seat for this device, or holds one
    /// who lost the lead for the rest of the search. One that merely waited for somebody slow is.
    bool IsSearchBarred() const;
    /// Whom a master seats: the members of its room, and after them the match's players who have
    /// not come yet, since a busy device may follow a moment late, and one cut off comes back.
    QStringList PlayersToSeat() const;
    /// Leads the table of this channel into a room of its own, with a load or a join command: the
    /// name goes to each member of the table alone, since anybody else in the channel could take a
    /// room named there first. This device's own command follows a frame later, as if it had come
    /// back.
    void LeadSearchInto(const char* kind, const QString& room);
    /// Leads the partner when there is one, and the room's members when it holds the whole table
    /// and this device is its master, into the match's room with a load command: those who follow
    /// a moment late keep their seats there. This device follows its own command when the room
    /// hands it back, or when the connection breaks first.
    void LeadRoomInto(const QString& room, const QString& partner = {});
    /// Names the room where two pairs meet to this device's partner, and again now and then while
    /// the partner is not there.
    void LeadPartnerInto(const QString& room, const QString& partner);
    /// Once those before the sender of a load or join command that came while another led here
    /// have been deposed or have gone, and the sender has answered, the device follows that
    /// command.
    void FollowHeldCommand();
    /// The search goes on in the next channel of its kind.
    virtual void SearchNextChannel() {}
    /// Before the search leaves its channel: whoever kept it waiting there, a silent member or a
    /// leader slow to end the search, may only have been busy. For a while, that one's late answer
    /// brings the search back to the channel.
    void GiveUpSearchTable();
    /// The connection has broken: a search remembers who led its table, and the match hears of it.
    void LoseConnection();

    /// Takes whatever a transport received. What is malformed, or not the sender's to say, is
    /// dropped.
    void HandleMessage(const QString& sender, const Json& message);
    /// Takes what was said in a room of the transport's. Only the device's room counts: one that it
    /// is leaving, a search's channel on the way to the match say, still delivers for a moment what
    /// was said there for another table.
    void HandleRoomMessage(const QString& room, const QString& sender, const Json& message);

protected:
    void Awake() override { Instance = this; }
    /// The one setter of the master.
    void SetMaster(const QString& userId);
    /// In the room's order of arrival, the first who may be its master; empty when none.
    QString FirstEligibleMaster() const;
    /// Somebody has left the room, perhaps its master.
    void ChooseMasterAfter(const QString& leaver);
    /// One who may be the master has come into a room that had none.
    void ChooseMasterOnArrival() {
        if (master_.isEmpty() && !eligibleMasters_.isEmpty()) SetMaster(FirstEligibleMaster());
    }
    /// Out of the room, nobody is its master.
    void ForgetRoomMaster() {
        SetMaster({});
        eligibleMasters_.clear();
        led_.clear();
        ownLoad_ = nullptr;
    }
    /// A search has entered a matchmaking channel with a table of `seats`.
    void BeginSearchIn(const QString& channel, int seats);
    /// A new search forgets the whole of the one before.
    void ForgetSearch() {
        search_ = {};
        givenUp_ = {};
        led_.clear();
    }
    /// Counts the answer of a member of the search's table, and follows a command that waited for
    /// it.
    void NoteSearchAnswer(const QString& sender);
    /// The sender kept the table that this search gave up last waiting a short while ago, and has
    /// spoken since: it was only busy. Its word counts once, while this device's table is not full.
    bool IsGivenUpAndBack(const QString& sender) const;
    /// Goes back to the channel whose table the search gave up last.
    virtual void ReturnToGivenUpChannel() {}
    /// Asks each member of the search's table for its details, once, and notes when.
    void AskSearchTable();

private:
    void HandleRequest(const QString& sender, const QString& kind, const Json& data);
    void HandleResponse(const QString& sender, const QString& kind, const Json& data);
    void HandleRoomResponse(const QString& sender, const QString& kind, const Json& data);
    void HandleBroadcast(const QString& sender, const QString& kind, const Json& data);
    void HandleDetails(const QString& sender, const Json& details);
    /// Counts the user as heard from now, and forgets the strangers heard from longest ago.
    void MakeRoomForStranger(const QString& userId);

    /// The search's table, from this device's side: whom it asked and when, who answered.
    struct Search {
        QString channel;
        int seats = 0;
        QMap<QString, double> asked;
        QSet<QString> answered, deposed;
        /// Deposed for the rest of the search, in whatever channel.
        QSet<QString> misled;
        /// The table as last seen, and those of it who have left since, with whoever was before
        /// each of them then.
        QStringList table;
        QMap<QString, QStringList> gone;
        /// The last load or join command of each member of the table who did not lead here when
        /// it came, and who came before the sender then.
        struct Held {
            const char* kind;
            Json command;
            QStringList before;
        };
        QMap<QString, Held> held;
        QString followed;
        /// Real time since when this device has been the only member of the channel, or negative.
        double aloneSince = -1;
    };
    /// The first of these who is this device, or has answered and is not deposed; empty while one
    /// before may still answer.
    QString LeaderAmong(const QStringList& table) const;
    void HoldCommand(const char* kind, const QString& sender, const Json& command);
    /// The sender led this device's table, or left it as its leader, when the connection broke a
    /// short while ago.
    bool IsLostLeader(const QString& sender) const;
    /// Whether the member leads once those before it then who have left since are left out.
    bool IsLeaderAmongWhenGone(const QString& member, const QStringList& before) const;
    /// A player of the table who was led into the match's room, or a partner led into the room
    /// where two pairs meet, and who is not there may have lost the command: it is named the room
    /// again, now and then, while this device is there.
    Routine OfferRoomAgain(const char* kind, Json command, QStringList players);
    /// A load or a join command that names a sound room, privately or to the room: followed when
    /// its sender may lead, else held while this device searches. Either kind may come before its
    /// sender's answer on a slow link.
    void TakeCommand(const char* kind, const QString& sender, const Json& command);
    /// Goes where a command that is followed leads: the match's room, or the room where pairs meet.
    static void Follow(const char* kind, const Json& command);
    /// A load command for the players whom this device leads into the match's room.
    Json LoadCommand(const QString& room) const;
    bool IsDeposed(const QString& member) const {
        return search_.deposed.contains(member) || search_.misled.contains(member);
    }
    /// Whether the room's master may send this seat list, and so name itself master.
    bool MaySeat(const QString& sender, const Json& seatList) const;
    /// Only a player of the room may take over its match.
    bool MayTakeOver(const QString& sender) const;

    QString master_;
    QStringList eligibleMasters_;
    RoutineHandle ownCommand_, offeringRoom_;
    /// The load command that this device has sent to its room and not yet followed.
    Json ownLoad_;
    /// Who led the search's table when the connection broke, or had led it and left for a match
    /// a moment before, and when that was.
    struct {
        QStringList leaders;
        double at = 0;
    } lost_;
    /// Those for whose silence the search gave up its last table, and when; a search goes back
    /// for one of them at most once.
    struct {
        QStringList silent;
        double at = 0;
        bool hasReturned = false;
    } givenUp_;
    /// The match's players whom this device led into its room, or whom the load command that it
    /// followed there named, this device left out. Whoever seats the match seats them all, since a
    /// new master may hold no seat list yet.
    QStringList led_;
    Search search_;
    /// Hosts whose invitation this device accepted, and who have not confirmed it yet.
    QStringList acceptedHosts_;
    /// Whose details arrived while they were strangers, the newest at the end. Those who have
    /// become known since stay, uncounted, until they are strangers again.
    Newest<> strangers_{kept::kStrangerDetails};
    /// When each sender was answered unasked: strangers apart, so that they cannot use up the
    /// answers to friends and to the room.
    Newest<> answeredKnown_{kept::kAnswers}, answeredStrangers_{kept::kAnswers};
};

}  // namespace orvane
