#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace orvane::server {

/// The one thread on which all sockets live. It keeps Asio's headers out of the services.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    /// Runs tasks on the calling thread until `Stop`.
    void Run();
    void Stop();

    /// May be called from any thread.
    void Post(std::function<void()> task);
    void After(std::chrono::nanoseconds delay, std::function<void()> task);

    boost::asio::io_context& Context() { return *context_; }

private:
    std::unique_ptr<boost::asio::io_context> context_;
};

}  // namespace orvane::server
