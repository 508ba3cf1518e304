#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/base/Result.h"

namespace orvane::server {

/// A message's text, shared by all who are sent it.
using Payload = std::shared_ptr<const std::string>;

inline Payload MakePayload(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

/// Somebody in a topic's group.
struct Member {
    std::string name;
    /// The connection behind the name, unique among all nodes.
    std::string seat;
    /// Published on the topic when the member enters, and when it leaves or its node dies.
    std::string greeting;
    std::string farewell;
};

/// Carries messages between connections, on whichever node they are. Each topic has one order of
/// messages for everybody, and may have a group of members. It is used on the loop's thread only;
/// every callback is called once, perhaps before the call returns.
class Broker {
public:
    using Done = std::function<void(bool succeeded)>;
    /// Called at its place among the topic's messages: those before it are in the list already.
    using Roster = std::function<void(Result<std::vector<Member>>)>;

    struct Receiver {
        std::function<void(const std::string& topic, const Payload&)> deliver;
        /// Messages may have been missed, and this node's listening and members are forgotten.
        std::function<void()> lost;
    };

    virtual ~Broker() = default;

    /// `done` tells how the first attempt to connect went; later ones follow by themselves.
    virtual void Start(Receiver receiver, Done done) = 0;

    /// Has the topic's messages delivered to this node.
    virtual void Listen(const std::string& topic, Done done) = 0;
    virtual void Unlisten(const std::string& topic) = 0;
    virtual void Publish(const std::string& topic, const Payload& payload, Done done) = 0;
    /// Calls `done` when all that was published before has been delivered to this node.
    virtual void Flush(Done done) = 0;

    /// Adds a member unless the group is full; its first member sets `limit` (0 is none). A member
    /// of the same name makes way, with its farewell unless it has the same seat too.
    virtual void Enter(const std::string& topic, Member member, int limit, Roster done) = 0;
    virtual void Leave(const std::string& topic, const std::string& seat, Done done) = 0;
    virtual void Members(const std::string& topic, Roster done) = 0;
};

inline Error BrokerUnavailable() { return Unavailable("the broker is unavailable"); }
inline Error GroupFull() { return {ErrorCode::ChannelFull, "the channel is full"}; }

}  // namespace orvane::server
