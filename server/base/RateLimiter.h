#pragma once

#include <chrono>
#include <string>
#include <unordered_map>

namespace orvane::server {

/// A steady rate with room for a burst. A rate of 0 is no limit.
struct Rate {
    double perSecond;
    double burst;
};

/// A token bucket, kept as the moment at which it will be full again.
class Bucket {
public:
    using Time = std::chrono::steady_clock;

    /// Takes `cost` tokens, even on credit, and returns how long it takes to pay that back.
    Time::duration Take(const Rate& rate, double cost);
    bool IsFull() const { return fullAt_ <= Time::now(); }

private:
    Time::time_point fullAt_;
};

/// A bucket for each of many keys, such as addresses.
class RateLimiter {
public:
    explicit RateLimiter(Rate rate) : rate_(rate) {}

    bool Allow(const std::string& key);
    void Forget(const std::string& key) { buckets_.erase(key); }

private:
    Rate rate_;
    std::unordered_map<std::string, Bucket> buckets_;
    size_t pruneAt_ = 0;
};

}  // namespace orvane::server
