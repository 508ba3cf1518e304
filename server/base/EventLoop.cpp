/*
 * Wraps an Asio context whose queued tasks and timers run on the thread that calls `Run`.
 */
#include "server/base/EventLoop.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

namespace orvane::server {

EventLoop::EventLoop() : context_(std::make_unique<boost::asio::io_context>(1)) {}

EventLoop::~EventLoop() = default;

void EventLoop::Run() {
    // Without this guard `run` would return as soon as no work was pending.
    const auto keepRunning = boost::asio::make_work_guard(*context_);
    context_->run();
}

void EventLoop::Stop() { context_->stop(); }

void EventLoop::Post(std::function<void()> task) { boost::asio::post(*context_, std::move(task)); }

void EventLoop::After(std::chrono::nanoseconds delay, std::function<void()> task) {
    auto timer = std::make_shared<boost::asio::steady_timer>(*context_, delay);
    // The handler shares ownership of the timer, because destroying the timer would cancel the
    // wait and run the task early.
    timer->async_wait([timer, task = std::move(task)](boost::system::error_code) { task(); });
}

}  // namespace orvane::server
