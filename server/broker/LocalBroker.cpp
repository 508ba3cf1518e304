#include "server/broker/LocalBroker.h"

#include <algorithm>

namespace orvane::server {

void LocalBroker::Start(Receiver receiver, Done done) {
    receiver_ = std::move(receiver);
    done(true);
}

void LocalBroker::Publish(const std::string& topic, const Payload& payload, Done done) {
    receiver_.deliver(topic, payload);
    done(true);
}

void LocalBroker::Enter(const std::string& topic, Member member, int limit, Roster done) {
    Group& group = groups_.try_emplace(topic, Group{limit}).first->second;
    const auto namesake = std::ranges::find(group.members, member.name, &Member::name);
    if (namesake != group.members.end()) {
        if (namesake->seat != member.seat)
            receiver_.deliver(topic, MakePayload(namesake->farewell));
        group.members.erase(namesake);
    } else if (group.limit > 0 && std::ssize(group.members) >= group.limit) {
        return done(GroupFull());
    }
    receiver_.deliver(topic, MakePayload(member.greeting));
    group.members.push_back(std::move(member));
    done(group.members);
}

void LocalBroker::Leave(const std::string& topic, const std::string& seat, Done done) {
    if (const auto group = groups_.find(topic); group != groups_.end()) {
        auto& members = group->second.members;
        if (const auto member = std::ranges::find(members, seat, &Member::seat);
            member != members.end()) {
            receiver_.deliver(topic, MakePayload(member->farewell));
            members.erase(member);
        }
        if (members.empty()) groups_.erase(group);
    }
    done(true);
}

void LocalBroker::Members(const std::string& topic, Roster done) {
    const auto group = groups_.find(topic);
    done(group == groups_.end() ? std::vector<Member>() : group->second.members);
}

}  // namespace orvane::server
