/*
 * Starts the server nodes on a shared database and broker, then puts one balancer per node in
 * front of them.
 */
#include "tests/support/Cluster.h"

#include <algorithm>

namespace orvane::test {

Cluster::Cluster(int size, ServerProcess::Options options) {
    options.arguments.push_back("--database=" + postgres.Url());
    options.arguments.push_back("--broker=" + redis.Url());
    std::vector<int> ports;
    for (int i = 0; i < size; ++i) ports.push_back(PortOf(nodes.emplace_back(options).Url()));
    for (int i = 0; i < size; ++i) {
        balancers.emplace_back(ports);
        // Ports A, B, C give the balancers the orders ABC, BCA and CAB, so balancer i prefers node
        // i.
        std::ranges::rotate(ports, ports.begin() + 1);
    }
}

}  // namespace orvane::test
