// Finding, joining and leaving rooms, and naming their master.

#include <QUuid>

#include "multiplayer/Envelope.h"
#include "multiplayer/RoomType.h"
#include "multiplayer/transport/ChatCloudHandler.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

/// A search that finds this many channels of its kind full goes on alone.
constexpr int kMostChannelsSearched = 64;
/// How far a search alone looks beyond the furthest channel that it has been in.
constexpr int kChannelsLookedBeyond = 2;

}  // namespace

QString ChatCloudHandler::NewRoomName() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QStringList ChatCloudHandler::PlayersInRoom() const {
    return channel ? channel->subscribers : QStringList();
}

bool ChatCloudHandler::IsUserConnected(const QString& userId) const {
    return PlayersInRoom().contains(userId);
}

void ChatCloudHandler::Subscribe(const QString& name, int mostSubscribers, JoinCallback callback) {
    awaitedChannel_ = name;
    onSubscribeEvent = std::move(callback);
    chatClient->Subscribe(name, mostSubscribers);
}

void ChatCloudHandler::OnSubscribed(const QStringList& channels, const QList<bool>& results) {
    for (qsizetype i = 0; i < std::min(channels.size(), results.size()); ++i) {
        if (channels[i] == awaitedChannel_) {
            awaitedChannel_.clear();
            channel = results[i] ? chatClient->Channel(channels[i]) : nullptr;
            if (channel) RoomName = channel->name;
            return Invoke(std::exchange(onSubscribeEvent, {}), channel != nullptr);
        }
        // Nobody wants this room any more, and a silent member would hold a seat in it.
        if (results[i] && channels[i] != RoomName) chatClient->Unsubscribe({channels[i]});
    }
}

void ChatCloudHandler::JoinRandomOrCreate(const QString& type) {
    ForgetSearch();
    passed_.clear();
    WhenConnected([this, type] {
        JoinFirstFreeChannel({"RandomMatchMaking_", 1, type, RoomType::Current().SeatCount()});
    });
}

void ChatCloudHandler::JoinRandomTeamMatchOrCreate(const QString& partner, const QString& type) {
    ForgetSearch();
    passed_.clear();
    const QString prefix = QString("RandomTeamMaking") + (partner.isEmpty() ? "_1_" : "_2_");
    WhenConnected([this, prefix, type] { JoinFirstFreeChannel({prefix, 1, type, 2}); });
}

void ChatCloudHandler::SearchNextChannel() {
    if (searched_.prefix.isEmpty()) return;
    // One alone looks again from the first channel, where those who passed it by, or seats that
    // came free, are found first by everybody; but not in those that it gave up.
    const bool isAlone = IsSearchAlone();
    // A player who was only slow there may be met there again; a stranger who holds the table or
    // led nobody from it is not.
    if (IsSearchBarred()) passed_.insert(RoomName);
    GiveUpSearchTable();
    leftChannel_ = searched_;
    SearchedChannel next = searched_.Next();
    if (isAlone) {
        // Those it waited for may have gone on to a channel further on, and wait there short of a
        // full table: it looks through a few beyond its furthest before it settles.
        next.lookUntil = searched_.furthest + kChannelsLookedBeyond;
        next.number = 1;
    }
    LeaveCurrentRoom();
    WhenConnected([this, next] { JoinFirstFreeChannel(next); });
}

void ChatCloudHandler::ReturnToGivenUpChannel() {
    const SearchedChannel back = leftChannel_;
    LeaveCurrentRoom();
    WhenConnected([this, back] { JoinFirstFreeChannel(back); });
}

void ChatCloudHandler::JoinFirstFreeChannel(const SearchedChannel& searched) {
    if (searched.number > kMostChannelsSearched) return;
    searched_ = searched;
    const QString name = searched.prefix + QString::number(searched.number) + '_' + searched.type;
    if (passed_.contains(name)) return JoinFirstFreeChannel(searched.Next());
    // A stranger who made the channel without a limit leaves it no limit for anybody.
    Subscribe(name, searched.seats, [this, searched](bool joined) {
        if (!joined) return JoinFirstFreeChannel(searched.Next());
        const bool isAlone = GetPlayersCountInCurrentRoom() == 1;
        if (isAlone && searched.lookUntil > 0) {
            LeaveCurrentRoom();
            SearchedChannel next = searched.Next();
            // Nobody anywhere: the first free channel, where everybody looks first.
            if (next.number > searched.lookUntil)
                next = {.prefix = searched.prefix,
                        .type = searched.type,
                        .seats = searched.seats,
                        .furthest = searched.furthest};
            return JoinFirstFreeChannel(next);
        }
        BeginSearchIn(RoomName, searched.seats);
        if (GetPlayersCountInCurrentRoom() == 1) TakeTheLead();
        OnRandomRoomJoined(RoomName);
    });
}

void ChatCloudHandler::JoinNewRoomAndLeaveOlder(const QString& room, JoinCallback callback) {
    // Out of touch, the device is on its way to that room, and a loss meanwhile leads back there.
    if (!isConnected) RoomName = room;
    WhenConnected([this, room, callback] {
        Subscribe(room, RoomType::Current().SeatCount(), callback);
        const QString older = std::exchange(RoomName, room);
        if (!older.isEmpty() && older != room) chatClient->Unsubscribe({older});
    });
}

void ChatCloudHandler::RejoinRoom(const QString& region, const QString& roomName,
                                  JoinCallback callback) {
    if (!region.isEmpty() && GetCloudRegion() != region) ConnectToServer(true, region);
    WhenConnected([this, roomName, callback] {
        // The limit counts only for a room that has ended, and is thus made anew.
        Subscribe(roomName, 1, [this, callback](bool joined) {
            Invoke(callback, joined && GetPlayersCountInCurrentRoom() > 1);
        });
    });
}

void ChatCloudHandler::ForgetRoom() {
    RoomName.clear();
    ForgetRoomMaster();
    channel.reset();
    awaitedChannel_.clear();
    onConnectEvent = {};
}

void ChatCloudHandler::LeaveCurrentRoom() {
    ForgetRoom();
    if (chatClient) chatClient->Unsubscribe(chatClient->PublicChannels());
}

void ChatCloudHandler::AskPlayerToJoinMatch(const QString& player) {
    const QString room = NewRoomName();
    SendJoinRoomCommand(player, {{"R", room}});
    if (IsInSearchChannel()) return LeadSearchInto(envelope::V_JoinRoom, room);
    SendJoinRoomCommand({{"R", room}});
}

bool ChatCloudHandler::EndSearchIfAllConnected() const {
    const QStringList members = PlayersInRoom();
    return members.size() == RoomType::Current().SeatCount() &&
           std::ranges::all_of(members, [this](const QString& member) {
               return member == UserId || PlayersData.contains(member);
           });
}

bool ChatCloudHandler::DisconnectIfSinglePlayerOrSendSceneLoadCommand() {
    if (GetPlayersCountInCurrentRoom() > 1) {
        if (IsInSearchChannel()) {
            LeadSearchInto(envelope::V_LoadScene, NewRoomName());
        } else {
            TakeTheLead();
            LeadRoomInto(NewRoomName());
        }
        return false;
    }
    // Also without a room, since the search may still be waiting for the connection.
    Disconnect();
    return true;
}

void ChatCloudHandler::SendSceneLoadCommandToPlayer(const QString& playerId) {
    LeadRoomInto(NewRoomName(), playerId);
}

void ChatCloudHandler::OnUnsubscribed(const QStringList& channels) {
    Log::Info("OnUnsubscribed: " + json::Dump(std::vector(channels.begin(), channels.end())));
}

void ChatCloudHandler::OnUserSubscribed(const QString& channelName, const QString& user) {
    Log::Info("OnUserSubscribed: " + channelName + " user: " + user);
    if (channelName != RoomName) return;
    AskSearchTable();
    ChooseMasterOnArrival();
    OnPlayerJoinedOrLeft(user, true);
}

void ChatCloudHandler::OnUserUnsubscribed(const QString& channelName, const QString& user) {
    Log::Info("OnUserUnsubscribed: " + channelName + " user: " + user);
    if (channelName != RoomName) return;
    ChooseMasterAfter(user);
    AskSearchTable();
    OnPlayerJoinedOrLeft(user, false);
    // A leader who has gone passes the lead on.
    FollowHeldCommand();
}

}  // namespace orvane
