#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/base/EventLoop.h"
#include "server/base/Scheduling.h"

namespace orvane::server {

/// Threads for work that blocks. Its destructor finishes the work that is queued.
class WorkerPool {
public:
    /// Each thread calls `prepare` first, to set how it is scheduled.
    WorkerPool(EventLoop& loop, int threads, void (*prepare)() = YieldToOthers);
    ~WorkerPool();

    void Post(std::function<void()> job);

    /// Runs `work` in the pool and hands its result to `then` on the loop. `then` is also destroyed
    /// there, so it may own things that belong to the loop.
    template <class Work>
    void Run(Work work, std::function<void(std::invoke_result_t<Work>)> then) {
        Post([this, work = std::move(work), then = std::move(then)]() mutable {
            loop_.Post([result = work(), then = std::exchange(then, nullptr)]() mutable {
                then(std::move(result));
            });
        });
    }

    /// Whether so much is queued that a new call had better be refused.
    bool IsSwamped() const;

private:
    void Work();

    EventLoop& loop_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace orvane::server
