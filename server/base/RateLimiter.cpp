/*
 * Charges requests against buckets that refill with time, so no timer is needed.
 */
#include "server/base/RateLimiter.h"

#include <algorithm>

namespace orvane::server {

Bucket::Time::duration Bucket::Take(const Rate& rate, double cost) {
    if (rate.perSecond <= 0) return {};
    const auto timeFor = [&](double tokens) {
        const std::chrono::duration<double> seconds(tokens / rate.perSecond);
        return std::chrono::duration_cast<Time::duration>(seconds);
    };
    const auto now = Time::now();
    // At 2 per second with a burst of 5, each token adds 0.5 s. Five at once reach 2.5 s and wait
    // for nothing; a sixth waits 0.5 s.
    fullAt_ = std::max(fullAt_, now) + timeFor(cost);
    return std::max(fullAt_ - now - timeFor(rate.burst), Time::duration::zero());
}

bool RateLimiter::Allow(const std::string& key) {
    if (buckets_.size() >= pruneAt_) {
        // A full bucket behaves like a new one, so dropping it changes no decision.
        std::erase_if(buckets_, [](const auto& entry) { return entry.second.IsFull(); });
        pruneAt_ = 2 * buckets_.size() + 1024;
    }
    Bucket& bucket = buckets_[key];
    // Charging a copy means that a refused request costs nothing.
    Bucket charged = bucket;
    if (charged.Take(rate_, 1) > Bucket::Time::duration::zero()) return false;
    bucket = charged;
    return true;
}

}  // namespace orvane::server
