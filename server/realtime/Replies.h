#pragma once

#include "server/base/Json.h"
#include "server/broker/Broker.h"

namespace orvane::server {

inline Error UnknownOperation() { return BadRequest("unknown operation"); }

/// Goes on with `next` when the broker did its part, and fails the request when it did not.
inline Broker::Done OrFail(Reply reply, std::function<void()> next) {
    return [reply = std::move(reply), next = std::move(next)](bool succeeded) {
        succeeded ? next() : reply(BrokerUnavailable());
    };
}

/// Answers the request with how the broker fared.
inline Broker::Done Acknowledging(Reply reply) {
    return [reply = std::move(reply)](bool succeeded) {
        reply(succeeded ? Acknowledge() : BrokerUnavailable());
    };
}

/// Calls `done` once the returned function has been called `count` times: at once for 0.
inline Broker::Done AfterAll(size_t count, Broker::Done done) {
    if (count == 0) done(true);
    struct Progress {
        size_t left;
        Broker::Done done;
        bool succeeded = true;
    };
    return [progress = std::make_shared<Progress>(count, std::move(done))](bool succeeded) {
        progress->succeeded &= succeeded;
        if (--progress->left == 0) progress->done(progress->succeeded);
    };
}

}  // namespace orvane::server
