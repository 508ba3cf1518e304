#include "server/base/WorkerPool.h"

#include <sched.h>

namespace orvane::server {

WorkerPool::WorkerPool(EventLoop& loop, int threads, void (*prepare)()) : loop_(loop) {
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this, prepare] {
            prepare();
            Work();
        });
    }
}

WorkerPool::~WorkerPool() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
}

void WorkerPool::Post(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

bool WorkerPool::IsSwamped() const {
    constexpr size_t kMostQueued = 256;
    const std::lock_guard lock(mutex_);
    return jobs_.size() >= kMostQueued;
}

void WorkerPool::Work() {
    // A batch thread that wakes does not push the relaying thread off its core.
    const sched_param noPriority{};
    ::sched_setscheduler(0, SCHED_BATCH, &noPriority);
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace orvane::server
