#pragma once

#include <thread>
#include <vector>

#include "tests/support/Tcp.h"

namespace orvane::test {

/// A TCP load balancer: it passes each connection to the first of its ports that accepts it.
class Balancer {
public:
    explicit Balancer(std::vector<int> backends);
    ~Balancer();

    std::string Url() const { return "http://" + port_.Address(); }

private:
    void Run();

    std::vector<int> backends_;
    ReservedPort port_;
    int listener_ = port_.Listen();
    std::thread thread_;
};

}  // namespace orvane::test
