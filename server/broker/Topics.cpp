#include "server/broker/Topics.h"

namespace orvane::server {

void Topics::Deliver(const std::string& topic, const Payload& payload) const {
    const auto found = handlers_.find(topic);
    if (found == handlers_.end()) return;
    for (const Handler& handler : found->second) handler(payload);
}

Subscription::Subscription(Topics& topics, const std::string& topic, Topics::Handler handler)
    : topics_(topics),
      entry_(*topics.handlers_.try_emplace(topic).first),
      handler_(entry_.second.insert(entry_.second.end(), std::move(handler))) {}

Subscription::~Subscription() {
    entry_.second.erase(handler_);
    if (!entry_.second.empty()) return;
    topics_.broker_.Unlisten(Topic());
    topics_.handlers_.erase(topics_.handlers_.find(Topic()));
}

}  // namespace orvane::server
