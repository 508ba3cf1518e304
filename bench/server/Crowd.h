#pragma once

#include <chrono>
#include <deque>

#include "tests/support/WireClient.h"

namespace orvane::bench {

/// Many devices in rooms of four, all driven by the calling thread.
class Crowd {
public:
    using Clock = std::chrono::steady_clock;
    enum class Protocol { Bare, Orvane };

    struct Figures {
        double deliveredPerSecond;
        double medianMs;
        double p99Ms;
        long lost;
    };

    /// The devices take turns at `urls`, so that each room spans the nodes.
    Crowd(Protocol protocol, const std::vector<std::string>& urls, int devices);
    ~Crowd();

    /// Talks at a steady pace.
    Figures Pace(int deliveredPerSecond, Clock::duration length);
    /// Talks as fast as the messages come back.
    Figures Flood(Clock::duration length);

private:
    void Add(Protocol protocol, const std::string& url);
    /// `mayTalk` is asked before each message, with the seconds since the start.
    Figures Run(Clock::duration length, const std::function<bool(double)>& mayTalk);
    void Talk();
    void Listen(std::chrono::nanoseconds patience);
    long Outstanding() const;

    int poller_;
    std::deque<test::wire::Socket> devices_;
    long sent_ = 0;
    std::vector<double> latenciesMs_;
};

}  // namespace orvane::bench
