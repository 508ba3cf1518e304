#pragma once

#include <unordered_map>

#include "server/broker/Broker.h"

namespace orvane::server {

/// The broker of a server that is alone: it delivers at once, and cannot fail.
class LocalBroker final : public Broker {
public:
    void Start(Receiver receiver, Done done) override;
    void Listen(const std::string&, Done done) override { done(true); }
    void Unlisten(const std::string&) override {}
    void Publish(const std::string& topic, const Payload& payload, Done done) override;
    void Flush(Done done) override { done(true); }
    void Enter(const std::string& topic, Member member, int limit, Roster done) override;
    void Leave(const std::string& topic, const std::string& seat, Done done) override;
    void Members(const std::string& topic, Roster done) override;

private:
    struct Group {
        int limit;
        std::vector<Member> members;
    };

    Receiver receiver_;
    std::unordered_map<std::string, Group> groups_;
};

}  // namespace orvane::server
