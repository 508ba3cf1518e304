#pragma once

#include <map>

#include "server/Services.h"
#include "server/net/Socket.h"

namespace orvane::server {

/// The "chat." requests of one socket. A channel is a broker group of its subscribers; a user's
/// presence is a group of one, whose greeting is the status.
class ChatSession {
public:
    ChatSession(Services& services, Socket& socket) : services_(services), socket_(socket) {}
    ~ChatSession();

    void Handle(const std::string& op, Fields& request, Reply reply);

private:
    /// A topic whose messages go to the client once it has been told the state that they change.
    struct Feed {
        std::optional<Subscription> subscription;
        bool live = false;
    };

    void Connect(Fields& request, Reply reply);
    void OpenInbox(std::string realm, std::string userId, Reply reply);
    void Subscribe(Fields& request, Reply reply);
    void Unsubscribe(Fields& request, Reply reply);
    void Publish(Fields& request, Reply reply);
    void SendPrivate(Fields& request, Reply reply);
    void SetStatus(Fields& request, Reply reply);
    void AddFriends(Fields& request, Reply reply);
    void RemoveFriends(Fields& request, Reply reply);

    /// Passes on an event from the broker. What others sent is dropped while the client is behind
    /// with its reading, and the sender of a dropped message is told.
    void Deliver(const Payload& event, Origin origin);
    /// Starts `feed` afresh, not yet live.
    void Follow(Feed& feed, const std::string& topic, Broker::Done done);
    void WatchFriend(const std::string& user, Broker::Done done);
    std::string Topic(const char* kind, const std::string& name) const {
        return kind + realm_ + name;
    }

    Services& services_;
    Socket& socket_;
    /// Application, version and region: clients meet only within one.
    std::string realm_;
    /// Empty until connected.
    std::string userId_;
    std::string seat_;
    std::optional<Subscription> inbox_;
    std::map<std::string, Feed> channels_;
    std::map<std::string, Feed> friends_;
};

}  // namespace orvane::server
