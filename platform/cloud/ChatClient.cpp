/*
 * Runs a chat connection as a queue of steps. Events and answers from the socket are appended to
 * `steps_` as they arrive, changes of state put their callbacks at its front, and Service runs the
 * queue within a budget for messages. Strangers' messages over their share move to `held_`, which
 * the next Service serves first. Connect has to come before everything else, since it opens the
 * socket, and Send refuses work until the service has accepted the login.
 */
#include "platform/cloud/ChatClient.h"

#include "platform/cloud/Cloud.h"
#include "platform/cloud/ServerCalls.h"
#include "platform/cloud/ServerSocket.h"
#include "platform/device/DeviceId.h"

namespace orvane {
namespace {

constexpr qsizetype kMostFriends = 512;

ChatLoad busiest;

Json ChatNames(const QStringList& names) { return std::vector(names.begin(), names.end()); }

}  // namespace

ChatClient::~ChatClient() {
    if (socket_) socket_->Close();
}

bool ChatClient::CanConnectAs(const QString& userId) {
    return userId == DeviceId() || Cloud::Instance->accounts.Owns(userId);
}

void ChatClient::Connect(const ChatLogin& login) {
    Q_ASSERT(state_ == ChatState::Uninitialized);
    login_ = login;
    Enter(ChatState::Connecting);
    socket_ = ServerSocket::Open();
    socket_->OnEvent.Subscribe(this, &ChatClient::Queue);
    // The end is queued like any event, so that what was received before it is run first.
    socket_->OnEnded.Subscribe(
        this, [this] { steps_.push_back({[this] { Enter(ChatState::Disconnected); }}); });

    Json request{{"appId", login.appId},
                 {"appVersion", login.appVersion},
                 {"region", login.region},
                 {"userId", login.userId},
                 {"deviceSecret", DeviceSecret()}};
    const Accounts& accounts = Cloud::Instance->accounts;
    if (accounts.CurrentUser()) request["token"] = accounts.SessionToken();
    socket_->Request("chat.connect", request).Then(this, [this](const CloudStatus& status) {
        steps_.push_back({[this, status] {
            // The client may have been disconnected before this step's turn, and then the answer
            // no longer matters.
            if (state_ != ChatState::Connecting) return;
            if (status.Ok()) return Enter(ChatState::Connected);
            // Disconnect comes first because the callback may destroy the client, after which no
            // member may be touched.
            Disconnect();
            listener_.DebugReturn(ChatDebugLevel::Error,
                                  "The connection was refused: " + status.error);
        }});
    });
}

void ChatClient::Disconnect() {
    if (state_ != ChatState::Connecting && state_ != ChatState::Connected) return;
    // Disconnected is entered only later, by the step that the socket's end queues.
    Enter(ChatState::Disconnecting);
    socket_->Close();
}

void ChatClient::Queue(const QString& name, const Json& event) {
    JsonReader in(event);
    if (name == "chat.joined") arriving_.append(in.Text("user"));
    Step step{[this, name, event] { HandleEvent(name, event); }};
    if (name == "chat.message" || name == "chat.private") {
        step.sender = in.Text("sender");
        // A first verdict, which only limits how much may wait. Service decides anew whether the
        // message counts as a stranger's.
        step.cameFromStranger = step.sender != UserId() && !arriving_.contains(step.sender) &&
                                listener_.IsStranger(step.sender);
        // The limit covers both queues: with 28 in `steps_` and 4 in `held_`, the next one is
        // dropped. Equality is enough, since the count grows by one at a time and is checked
        // before it grows.
        if (step.cameFromStranger && StrangersWaiting() == kStrangerMessagesWaiting)
            return DropFromStranger();
        strangersInSteps_ += step.cameFromStranger;
        busiest.mostStrangersWaiting = std::max(busiest.mostStrangersWaiting, StrangersWaiting());
    }
    steps_.push_back(std::move(step));
}

const ChatLoad& ChatClient::Busiest() { return busiest; }

void ChatClient::DropFromStranger() { ++busiest.droppedFromStrangers; }

/// Whether a stranger is one is asked again at the step itself, once what came before it has been
/// handled: one who has just entered the room is no longer a stranger.
void ChatClient::Service() {
    // Any callback may destroy the client, so both loops check this before they touch a member
    // again.
    const QPointer<ChatClient> alive(this);
    const auto runFirst = [](std::deque<Step>& steps) {
        // The step leaves the queue before it runs, because running it may push others to the
        // front, clear `held_` or destroy the client along with the queue.
        const Action step = std::move(steps.front().run);
        steps.pop_front();
        step();
    };
    int handedOn = 0, fromStrangers = 0;
    // Held messages use up this frame's share before new ones. With 10 held, 4 run now and 6 stay;
    // strangers' messages found in `steps_` then join the 6, and 44 messages from others can still
    // be handed on.
    for (; alive && !held_.empty() && fromStrangers < kStrangerMessagesPerFrame; ++fromStrangers) {
        ++handedOn;
        runFirst(held_);
    }
    while (alive && !steps_.empty()) {
        Step& next = steps_.front();
        if (!next.sender.isEmpty()) {
            // Leaves the step and its count untouched for the next frame. Everything behind it
            // waits too, even steps that are not messages, so that the order holds.
            if (handedOn == kMessagesPerFrame) break;
            // Must precede the test of the limit below, or the message would count against itself:
            // with 32 waiting, this one included, 31 remain and it may be held.
            strangersInSteps_ -= next.cameFromStranger;
            const bool isStranger = next.sender != UserId() && listener_.IsStranger(next.sender);
            if (isStranger && fromStrangers == kStrangerMessagesPerFrame) {
                if (StrangersWaiting() < kStrangerMessagesWaiting) {
                    held_.push_back(std::move(next));
                } else {
                    DropFromStranger();
                }
                // Only the stranger's message is set aside, and the loop goes on with those behind
                // it.
                steps_.pop_front();
                continue;
            }
            fromStrangers += isStranger;
            ++handedOn;
        }
        runFirst(steps_);
    }
    // Uses nothing but locals and the shared tally, as the client may be gone by now.
    busiest.mostHandedOn = std::max(busiest.mostHandedOn, handedOn);
    busiest.mostFromStrangers = std::max(busiest.mostFromStrangers, fromStrangers);
}

/// The callbacks go ahead of what is queued, which was received after this change.
void ChatClient::Enter(ChatState state) {
    state_ = state;
    if (state == ChatState::Connected) steps_.push_front({[this] { listener_.OnConnected(); }});
    // Messages still in `steps_` are not removed here; HandleEvent ignores them in this state.
    if (state == ChatState::Disconnected) {
        channels_.clear();
        awaitedChannels_.clear();
        arriving_.clear();
        held_.clear();
        steps_.push_front({[this] { listener_.OnDisconnected(); }});
    }
    // Pushed last and so run first: the listener hears of the new state, then OnConnected or
    // OnDisconnected, then whatever was waiting.
    steps_.push_front({[this, state] { listener_.OnChatStateChange(state); }});
}

bool ChatClient::Subscribe(const QString& channel, int maxSubscribers) {
    if (!CanChat()) return false;
    // Noted before the answer, so that PublicChannels includes the channel and leaving can cover
    // it too.
    awaitedChannels_.append(channel);
    const auto answered = [this, channel](const CloudAnswer& answer) {
        // Removes one entry only, as the same channel may have been asked for twice.
        awaitedChannels_.removeOne(channel);
        if (answer.Ok()) {
            auto& held = channels_[channel];
            // A channel already held is refilled in place, so pointers that Channel gave out see
            // the new subscribers.
            if (!held) held = std::make_shared<ChatChannel>(ChatChannel{channel});
            held->subscribers = JsonReader(answer.value).Texts("subscribers");
        }
        listener_.OnSubscribed({channel}, {answer.Ok()});
    };
    return Send("chat.subscribe", {{"channel", channel}, {"maxSubscribers", maxSubscribers}},
                answered);
}

bool ChatClient::Unsubscribe(const QStringList& channels) {
    if (channels.isEmpty()) return CanChat();
    const auto answered = [this, channels](const CloudAnswer& answer) {
        // A client that cannot leave a room would hold its seat there for ever.
        if (!answer.Ok()) return Disconnect();
        for (const QString& channel : channels) channels_.remove(channel);
        listener_.OnUnsubscribed(channels);
    };
    // Names that the service would refuse are left out of the request only. The answer still
    // removes the whole list and reports it to the listener.
    QStringList names = channels;
    names.removeIf(std::not_fn(server_calls::IsName));
    return Send("chat.unsubscribe", {{"channels", ChatNames(names)}}, answered);
}

QStringList ChatClient::PublicChannels() const {
    QStringList names = channels_.keys() + awaitedChannels_;
    // A channel that is held and asked for again would otherwise appear twice.
    names.removeDuplicates();
    return names;
}

bool ChatClient::PublishMessage(const QString& channel, const Json& message) {
    return Send("chat.publish", {{"channel", channel}, {"message", message}});
}

bool ChatClient::SendPrivateMessage(const QString& user, const Json& message) {
    return Send("chat.private", {{"to", user}, {"message", message}});
}

bool ChatClient::SetOnlineStatus(int status) { return Send("chat.status", {{"status", status}}); }

bool ChatClient::ChangeFriends(const char* operation, QStringList users) {
    // Players type these ids, and one bad id would make the service refuse the whole list.
    users.removeIf(std::not_fn(server_calls::IsName));
    users.removeDuplicates();
    if (users.isEmpty()) return CanChat();
    // The cap applies to valid, distinct ids, as both filters have run before it. Those beyond the
    // first 512 are not sent.
    return Send(operation, {{"users", ChatNames(users.mid(0, kMostFriends))}});
}

bool ChatClient::Send(const char* operation, Json request, Answered answered) {
    if (!CanChat()) return false;
    const auto handle = [this, operation, answered](const CloudAnswer& answer) {
        // Asked when the step runs: an answer that outlives the connection is dropped without a
        // callback.
        if (!CanChat()) return;
        if (answered) return answered(answer);
        // Operations without a handler of their own are silent on success and report only
        // failures.
        if (answer.Ok()) return;
        listener_.DebugReturn(ChatDebugLevel::Warning,
                              QString("%1 failed: %2").arg(operation, answer.error));
    };
    socket_->Request(operation, std::move(request))
        .Then(this, [this, handle](const CloudAnswer& answer) {
            // Answers take the same queue as events, so the listener hears both inside Service and
            // in the order they came.
            steps_.push_back({[handle, answer] { handle(answer); }});
        });
    return true;
}

void ChatClient::HandleEvent(const QString& name, const Json& event) {
    // Once Disconnect has been called, events that still wait are discarded.
    if (state_ != ChatState::Connecting && state_ != ChatState::Connected) return;
    JsonReader in(event);
    const Json& message = json::Field(event, "message");
    if (name == "chat.message") {
        const QString channel = in.Text("channel"), sender = in.Text("sender");
        if (in.Ok()) listener_.OnGetMessages(channel, {sender}, QList<Json>(1, message));
    } else if (name == "chat.private") {
        const QString sender = in.Text("sender"), to = in.Text("to");
        // The own id comes first, then the other side's, whoever wrote. For user "a" talking to
        // "b", both directions give "a:b".
        const QString conversation = UserId() + ':' + (sender == UserId() ? to : sender);
        if (in.Ok()) listener_.OnPrivateMessage(sender, message, conversation);
    } else if (name == "chat.joined" || name == "chat.left") {
        const QString channel = in.Text("channel"), user = in.Text("user");
        if (in.Ok()) HandlePresence(channel, user, name == "chat.joined");
    } else if (name == "chat.status") {
        const QString user = in.Text("user");
        const int status = in.Int("status");
        if (in.Ok()) listener_.OnStatusUpdate(user, status);
    }
}

void ChatClient::HandlePresence(const QString& channelName, const QString& user, bool joined) {
    // Drops one entry, so a further arrival of the same user that still waits keeps its own.
    if (joined) arriving_.removeOne(user);
    const auto channel = channels_.value(channelName);
    // Presence in a channel not held is ignored; the answer to a subscription brings the full list
    // anyway.
    if (!channel) return;
    // Removing before appending keeps each user in the list once, even if an arrival is repeated.
    // The list is up to date before the listener is called.
    channel->subscribers.removeAll(user);
    if (!joined) return listener_.OnUserUnsubscribed(channelName, user);
    channel->subscribers.append(user);
    listener_.OnUserSubscribed(channelName, user);
}

}  // namespace orvane
