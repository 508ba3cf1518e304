/*
 * Serves one user's chat by mapping channels, inboxes and presences to broker topics. Connecting
 * comes first, since it settles the realm, user id and seat from which topics and memberships are
 * made. Channels and friends are then followed through feeds that stay mute until the client has
 * the current state. What the broker brings in goes through Deliver, which passes it to the socket
 * or tells its sender that it was dropped. Replies come from callbacks, often after the request
 * itself is gone, so the callbacks hold copies of what they need.
 */
#include "server/realtime/ChatSession.h"

#include "server/base/Crypto.h"
#include "server/realtime/Replies.h"

namespace orvane::server {
namespace {

constexpr size_t kMostChannels = 32;
constexpr size_t kMostFriends = 512;
constexpr size_t kMostChatBytes = 64 << 10;

// Topic() puts the realm's 16 characters between one of these and the name. The fixed length keeps
// realm and name from running into each other.
constexpr char kChannel[] = "channel:";
constexpr char kInbox[] = "inbox:";
constexpr char kPresence[] = "presence:";
/// In an inbox, followed by a seat: that connection is the user's from now on.
constexpr char kTakeOver = '!';

// The id is the first 32 characters of the secret's hash, so showing the secret proves that the id
// is one's own, without an account.
std::string DeviceIdOf(const std::string& secret) { return Sha256(secret).substr(0, 32); }

std::string MemberEvent(const char* event, const std::string& channel, const std::string& user) {
    return Dump({{"event", event}, {"channel", channel}, {"user", user}});
}

std::string StatusEvent(const std::string& user, int status) {
    return Dump({{"event", "chat.status"}, {"user", user}, {"status", status}});
}

/// For the sender of a message that `recipient` did not get.
Payload BusyEvent(const std::string& recipient, const Json& dropped) {
    Json event = {{"event", "chat.error"}, {"user", recipient}};
    // A private message has no channel, so the key is left out and the client can tell the two
    // cases apart.
    if (const auto channel = dropped.find("channel"); channel != dropped.end())
        event["channel"] = *channel;
    event.update(ToJson(Error{ErrorCode::Busy, "the recipient has too much unread"}));
    return MakePayload(Dump(event));
}

/// Completes `event` with the request's message.
Result<Payload> MessageEvent(const Json& event, const Fields& request) {
    const Json* message = request.Find("message");
    if (request.Failed()) return request.Fault();
    if (!message) return BadRequest("missing \"message\"");
    // The limit applies to the serialized text, so quotes and escapes count towards the 65,536
    // bytes.
    const std::string body = Dump(*message);
    if (body.size() > kMostChatBytes)
        return Error{ErrorCode::TooLarge, "a message is at most 64 KiB"};
    std::string text = Dump(event);
    // Reopens the object to append the message without copying it into a Json. For example,
    // {"to":"b"} loses its brace and becomes {"to":"b","message":"hi"}. The comma is right because
    // the events passed in have keys already.
    text.pop_back();
    return MakePayload(std::move(text) + R"(,"message":)" + body + '}');
}

}  // namespace

ChatSession::~ChatSession() {
    // Without a user id no group was entered, as Handle refuses the other requests until then.
    // Friends need no leaving, because watching them enters no group.
    if (userId_.empty()) return;
    const auto ignore = [](bool) {};
    for (const auto& [channel, feed] : channels_)
        services_.broker->Leave(Topic(kChannel, channel), seat_, ignore);
    services_.broker->Leave(Topic(kPresence, userId_), seat_, ignore);
}

void ChatSession::Handle(const std::string& op, Fields& request, Reply reply) {
    static constexpr std::pair<std::string_view, void (ChatSession::*)(Fields&, Reply)>
        kOperations[] = {
            {"chat.publish", &ChatSession::Publish},
            {"chat.private", &ChatSession::SendPrivate},
            {"chat.subscribe", &ChatSession::Subscribe},
            {"chat.unsubscribe", &ChatSession::Unsubscribe},
            {"chat.status", &ChatSession::SetStatus},
            {"chat.addFriends", &ChatSession::AddFriends},
            {"chat.removeFriends", &ChatSession::RemoveFriends},
        };
    // Stands outside the table because it is the one operation allowed while userId_ is empty.
    if (op == "chat.connect") return Connect(request, std::move(reply));
    if (userId_.empty())
        return reply(Error{ErrorCode::Unauthenticated, "chat.connect comes first"});
    for (const auto& [name, operation] : kOperations) {
        if (op == name) return (this->*operation)(request, std::move(reply));
    }
    reply(UnknownOperation());
}

void ChatSession::Connect(Fields& request, Reply reply) {
    // Hashed, because every topic of the session holds it.
    const std::string realm = Sha256(request.Name("appId") + '\n' + request.Name("appVersion") +
                                     '\n' + request.Name("region"))
                                  .substr(0, 16);
    const std::string userId = request.Name("userId");
    const std::string token = request.Text("token");
    const std::string secret = request.Text("deviceSecret");
    if (request.Failed()) return reply(request.Fault());
    if (!userId_.empty()) return reply(BadRequest("already connected"));
    // A device id is proved by the hash alone, so this way needs no storage. An empty secret
    // counts as none and leads to the account check.
    if (!secret.empty() && DeviceIdOf(secret) == userId)
        return OpenInbox(realm, userId, std::move(reply));

    services_.storage.Run([this, token] { return services_.accounts.Authenticate(token); },
                          [=, this](const Result<Account>& account) {
                              if (account && account->IsKnownAs(userId))
                                  return OpenInbox(realm, userId, reply);
                              // An outage is reported as such, so that the client does not take it
                              // for a refusal. Other failures, like an account without this id,
                              // end as Forbidden below.
                              if (!account && account.error().code == ErrorCode::Unavailable)
                                  return reply(account.error());
                              reply(Error{ErrorCode::Forbidden, "this id is somebody else's"});
                          });
}

void ChatSession::OpenInbox(std::string realm, std::string userId, Reply reply) {
    realm_ = std::move(realm);
    // Tells this connection from others of the same user, both in groups and in the takeover
    // below.
    seat_ = RandomText(15);
    // Events are JSON objects and start with a brace, so the mark cannot be confused with one. If
    // connection B publishes its seat while A is open, A sees a foreign seat and closes, whereas B
    // recognises its own and stays.
    inbox_.emplace(services_.topics, Topic(kInbox, userId), [this](const Payload& text) {
        if (!text->starts_with(kTakeOver)) return Deliver(text, Origin::Anybody);
        if (!text->ends_with(seat_)) socket_.Close();
    });
    inbox_->Open([this, userId, reply](bool opened) {
        if (!opened) {
            // userId_ is still empty here, so the client may try chat.connect again.
            inbox_.reset();
            return reply(BrokerUnavailable());
        }
        userId_ = userId;
        // Sent after the inbox is open, so the older connection is not told to go before this one
        // can receive.
        services_.broker->Publish(inbox_->Topic(), MakePayload(kTakeOver + seat_),
                                  Acknowledging(reply));
    });
}

void ChatSession::Subscribe(Fields& request, Reply reply) {
    const std::string channel = request.Name("channel");
    const int limit = request.Count("maxSubscribers", 1'000'000);
    if (request.Failed()) return reply(request.Fault());
    const std::string topic = Topic(kChannel, channel);
    // Shared by a first and a repeated subscription. A failure removes the feed, so the channel no
    // longer counts towards the limit and cannot be published to.
    const auto answer = [this, channel, reply](const Result<std::vector<Member>>& members) {
        if (!members) {
            channels_.erase(channel);
            return reply(members.error());
        }
        channels_[channel].live = true;
        Json names = Json::array();
        for (const Member& member : *members) names.push_back(member.name);
        reply(Json{{"subscribers", names}});
    };
    // Subscribing again just reads the list of members: the group is not entered twice, and the
    // new maxSubscribers plays no part.
    if (channels_.contains(channel)) return services_.broker->Members(topic, answer);
    if (channels_.size() >= kMostChannels)
        return reply(Error{ErrorCode::TooLarge, "too many channels"});

    // The event for leaving is handed over on entering, so that Leave needs no more than the topic
    // and the seat.
    const Member member = {userId_, seat_, MemberEvent("chat.joined", channel, userId_),
                           MemberEvent("chat.left", channel, userId_)};
    // The subscription opens before the group is entered, so that no event after the entry is
    // missed by the broker subscription.
    Follow(channels_[channel], topic, [=, this](bool opened) {
        opened ? services_.broker->Enter(topic, member, limit, answer)
               : answer(BrokerUnavailable());
    });
}

void ChatSession::Unsubscribe(Fields& request, Reply reply) {
    const auto channels = request.Names("channels", 8 * kMostChannels);
    if (request.Failed()) return reply(request.Fault());
    // Waits for one call per name, so each turn of the loop must call `left` exactly once or the
    // reply would not come.
    const Broker::Done left = AfterAll(channels.size(), Acknowledging(std::move(reply)));
    for (const std::string& channel : channels) {
        // Erasing first ends the feed before the group is left. A channel that was not subscribed,
        // or whose name came up before, has nothing to erase and counts as done.
        channels_.erase(channel) ? services_.broker->Leave(Topic(kChannel, channel), seat_, left)
                                 : left(true);
    }
}

void ChatSession::Publish(Fields& request, Reply reply) {
    const std::string channel = request.Name("channel");
    const auto event = MessageEvent(
        {{"event", "chat.message"}, {"channel", channel}, {"sender", userId_}}, request);
    if (!event) return reply(event.error());
    // Membership is judged by this session's own map, without asking the broker. The entry's
    // subscription is set, as Subscribe calls Follow as soon as it creates one.
    const auto held = channels_.find(channel);
    if (held == channels_.end()) return reply(Error{ErrorCode::Forbidden, "subscribe first"});
    services_.broker->Publish(held->second.subscription->Topic(), *event,
                              Acknowledging(std::move(reply)));
}

void ChatSession::SendPrivate(Fields& request, Reply reply) {
    const std::string to = request.Name("to");
    const auto event =
        MessageEvent({{"event", "chat.private"}, {"sender", userId_}, {"to", to}}, request);
    if (!event) return reply(event.error());
    // The recipient's inbox does not reach the sender, who therefore gets a copy here. A message
    // to oneself comes back through the inbox, and a copy would show it twice.
    if (to != userId_) socket_.Send(*event);
    services_.broker->Publish(Topic(kInbox, to), *event, Acknowledging(std::move(reply)));
}

void ChatSession::SetStatus(Fields& request, Reply reply) {
    const int status = request.Count("status", 255);
    if (request.Failed()) return reply(request.Fault());
    // Leaving announces status 0, the same event that WatchFriend makes up for an empty group. A
    // user who has gone thus looks like one who set no status.
    services_.broker->Enter(
        Topic(kPresence, userId_),
        {userId_, seat_, StatusEvent(userId_, status), StatusEvent(userId_, 0)}, 0,
        [reply](const auto& entered) { reply(entered ? Acknowledge() : entered.error()); });
}

void ChatSession::AddFriends(Fields& request, Reply reply) {
    const auto users = request.Names("users", kMostFriends);
    if (request.Failed()) return reply(request.Fault());
    // Friends already held take no new room: with 510 held, a request for three users of whom one
    // is known adds two and just fits into 512.
    const size_t added =
        std::ranges::count_if(users, [this](const auto& user) { return !friends_.contains(user); });
    if (friends_.size() + added > kMostFriends)
        return reply(Error{ErrorCode::TooLarge, "too many friends"});
    const Broker::Done watched = AfterAll(users.size(), Acknowledging(std::move(reply)));
    // A friend who is already watched is followed afresh, and the current status is sent again.
    for (const std::string& user : users) WatchFriend(user, watched);
}

void ChatSession::RemoveFriends(Fields& request, Reply reply) {
    // Dropping the feed is enough, as the session is no member of its friends' presence groups.
    // Unknown names are passed over.
    for (const std::string& user : request.Names("users", kMostFriends)) friends_.erase(user);
    reply(request.Failed() ? request.Fault() : Acknowledge());
}

void ChatSession::Deliver(const Payload& event, Origin origin) {
    if (socket_.Relay(event, origin)) return;
    // Read only under a flood, when it costs no more than reading the request did.
    // Comings, goings and statuses have nobody to tell.
    const Json parsed = ParseObject(*event).value_or(Json::object());
    const std::string sender = parsed.value("sender", "");
    if (sender.empty()) return;
    // The client's own messages come back to it as answers do.
    if (sender == userId_) return socket_.Send(event);
    // The notice names this client as `user` and not as `sender`. If it is dropped in its turn,
    // the check for an empty sender above ends the matter, and two flooded clients do not send
    // notices back and forth.
    services_.broker->Publish(Topic(kInbox, sender), BusyEvent(userId_, parsed), [](bool) {});
}

// The callback keeps a reference to `feed`, so the feed must stay where it is for as long as its
// subscription lives. The nodes of a std::map do not move when others come or go; a container that
// moves its elements would break this.
void ChatSession::Follow(Feed& feed, const std::string& topic, Broker::Done done) {
    // Also mutes a feed that was live before, until the caller has fetched the state anew and sets
    // the flag again.
    feed.live = false;
    if (!feed.subscription) {
        feed.subscription.emplace(services_.topics, topic, [this, &feed](const Payload& event) {
            if (feed.live) Deliver(event, Origin::Followed);
        });
    }
    feed.subscription->Open(std::move(done));
}

void ChatSession::WatchFriend(const std::string& user, Broker::Done done) {
    const std::string topic = Topic(kPresence, user);
    Follow(friends_[user], topic, [=, this](bool opened) {
        if (!opened) return done(false);
        services_.broker->Members(topic, [=, this](const Result<std::vector<Member>>& present) {
            if (!present) return done(false);
            // Set in the same callback that sends the status, so no change can slip in between the
            // two.
            friends_[user].live = true;
            // Uses Send since the client asked for this. The greeting is the complete status event
            // that the friend's own session prepared in SetStatus.
            socket_.Send(
                MakePayload(present->empty() ? StatusEvent(user, 0) : present->front().greeting));
            done(true);
        });
    });
}

}  // namespace orvane::server
