#pragma once

#include <list>
#include <unordered_map>

#include "server/broker/Broker.h"

namespace orvane::server {

/// Hands what the broker delivers to this node's subscriptions.
class Topics {
public:
    /// Must not make or end a subscription, nor call the broker.
    using Handler = std::function<void(const Payload&)>;

    explicit Topics(Broker& broker) : broker_(broker) {}

    void Deliver(const std::string& topic, const Payload& payload) const;

private:
    friend class Subscription;
    using Handlers = std::unordered_map<std::string, std::list<Handler>>;

    Broker& broker_;
    Handlers handlers_;
};

/// Receives a topic's messages for as long as it lives.
class Subscription {
public:
    Subscription(Topics& topics, const std::string& topic, Topics::Handler handler);
    Subscription(const Subscription&) = delete;
    ~Subscription();

    /// Asks the broker for the messages; none that is published after `done` is missed.
    void Open(Broker::Done done) { topics_.broker_.Listen(Topic(), std::move(done)); }
    const std::string& Topic() const { return entry_.first; }

private:
    Topics& topics_;
    Topics::Handlers::value_type& entry_;
    std::list<Topics::Handler>::iterator handler_;
};

}  // namespace orvane::server
