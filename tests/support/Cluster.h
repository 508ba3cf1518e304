#pragma once

#include <deque>

#include "tests/support/Balancer.h"
#include "tests/support/Engines.h"
#include "tests/support/ServerProcess.h"

namespace orvane::test {

/// Server nodes over one PostgreSQL and one Redis. Give one device `Url(0)` and another `Url(1)`;
/// after `nodes[0].Kill()` the first reaches the second node under its old address.
struct Cluster {
    explicit Cluster(int size, ServerProcess::Options options = ServerProcess::Options());

    /// A load balancer that prefers the given node, and falls back on the others.
    std::string Url(int node) const { return balancers[node].Url(); }

    Postgres postgres;
    Redis redis;
    std::deque<ServerProcess> nodes;
    std::deque<Balancer> balancers;
};

}  // namespace orvane::test
