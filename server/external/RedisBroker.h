#pragma once

#include "server/base/EventLoop.h"
#include "server/broker/Broker.h"

namespace orvane::server {

/// A broker that nodes share through Redis. Only a malformed URL is an error: an engine that is
/// down is logged, and tried again every second.
Result<std::unique_ptr<Broker>> MakeRedisBroker(EventLoop& loop, const std::string& url);

}  // namespace orvane::server
