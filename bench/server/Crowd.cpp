/*
 * Drives many websocket clients from one thread and measures how long their messages take to come
 * back. The constructor joins the devices to their rooms one by one and registers each socket with
 * epoll. Pace and Flood then differ only in the condition that they give Run, which alternates
 * Talk and Listen. Talk writes the clock's time into each message, and Listen turns each copy that
 * returns into a latency, so the count of latencies is also the count of deliveries.
 */
#include "bench/server/Crowd.h"

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>

#include "server/base/Crypto.h"

namespace orvane::bench {
namespace {

using namespace std::chrono_literals;
using test::wire::Json;

constexpr int kRoomSize = 4;
constexpr std::string_view kSentAt = R"("sentAt":)";

std::string RoomOf(size_t device) { return "room " + std::to_string(device / kRoomSize); }

double Seconds(Crowd::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

Crowd::Crowd(Protocol protocol, const std::vector<std::string>& urls, int devices)
    : poller_(::epoll_create1(EPOLL_CLOEXEC)) {
    for (int i = 0; i < devices; ++i) {
        Add(protocol, urls[i % urls.size()]);
        // Those who are in already have pings to answer.
        Listen(0s);
    }
}

Crowd::~Crowd() { ::close(poller_); }

void Crowd::Add(Protocol protocol, const std::string& url) {
    const std::string room = RoomOf(devices_.size()), secret = std::to_string(devices_.size());
    test::wire::Socket& device = devices_.emplace_back(url);
    if (protocol == Protocol::Bare) {
        device.SendBytes(test::wire::Frame(Json(room).dump()));
        device.NextEvent();
    } else {
        device.Call("chat.connect", {{"appId", "bench"},
                                     {"appVersion", "1"},
                                     {"region", "EU"},
                                     {"userId", server::Sha256(secret).substr(0, 32)},
                                     {"deviceSecret", secret}});
        device.Call("chat.status", {{"status", 2}});
        const Json joined =
            device.Call("chat.subscribe", {{"channel", room}, {"maxSubscribers", kRoomSize}});
        if (joined["ok"] != true) throw std::runtime_error("cannot join a room: " + joined.dump());
    }
    // epoll keeps this pointer, which stays valid because a deque does not move its elements when
    // it grows at the end.
    epoll_event event{.events = EPOLLIN, .data = {.ptr = &device}};
    ::epoll_ctl(poller_, EPOLL_CTL_ADD, device.Descriptor(), &event);
}

// Each message counts as four deliveries: at 15,000 a second, 0.1 s allows 1,500, thus 375
// messages. A loop that falls behind catches up at once.
Crowd::Figures Crowd::Pace(int deliveredPerSecond, Clock::duration length) {
    return Run(length,
               [&](double seconds) { return sent_ * kRoomSize < seconds * deliveredPerSecond; });
}

Crowd::Figures Crowd::Flood(Clock::duration length) {
    // Allows 2,000 deliveries under way, the copies of 500 messages.
    return Run(length, [&](double) { return Outstanding() < 2000; });
}

Crowd::Figures Crowd::Run(Clock::duration length, const std::function<bool(double)>& mayTalk) {
    sent_ = 0;
    latenciesMs_.clear();
    const auto start = Clock::now();
    while (Clock::now() < start + length) {
        while (mayTalk(Seconds(Clock::now() - start))) Talk();
        Listen(100us);
    }
    // The rate is taken before the wait for stragglers, which lasts up to 10 s and would lower it.
    const double rate = latenciesMs_.size() / Seconds(Clock::now() - start);
    while (Outstanding() > 0 && Clock::now() < start + length + 10s) Listen(10ms);

    std::ranges::sort(latenciesMs_);
    // With 200 samples, a `p` of 99 reads index 198; with none, `at` throws.
    const auto percentile = [&](int p) { return latenciesMs_.at(latenciesMs_.size() * p / 100); };
    return {rate, percentile(50), percentile(99), Outstanding()};
}

// With 10,000 devices the first to talk are 0, 7919 and 5838, in rooms 0, 1979 and 1459.
void Crowd::Talk() {
    // A prime stride visits every device, and spreads a room's messages over time.
    const size_t device = sent_++ * 7919 % devices_.size();
    const std::string request = R"({"id":0,"op":"chat.publish","channel":")" + RoomOf(device) +
                                R"(","message":{)" + std::string(kSentAt) +
                                std::to_string(Clock::now().time_since_epoch().count()) +
                                R"(,"turn":")" + std::string(160, 'x') + "\"}}";
    devices_[device].SendBytes(test::wire::Frame(request));
}

// Waits at most `patience`, which must be under a second because it fills only `tv_nsec`. Sockets
// beyond the 256 stay readable and are reported by a later call.
void Crowd::Listen(std::chrono::nanoseconds patience) {
    epoll_event events[256];
    const timespec timeout{.tv_nsec = patience.count()};
    const int count = ::epoll_pwait2(poller_, events, std::size(events), &timeout, nullptr);
    for (int i = 0; i < count; ++i) {
        auto& device = *static_cast<test::wire::Socket*>(events[i].data.ptr);
        if (!device.Receive()) device.Close();
        while (const auto text = device.TakeMessage()) {
            const size_t at = text->find(kSentAt);
            if (at == text->npos) continue;
            const Clock::duration sentAt(std::atoll(text->c_str() + at + kSentAt.size()));
            latenciesMs_.push_back(1000 * Seconds(Clock::now().time_since_epoch() - sentAt));
        }
    }
}

long Crowd::Outstanding() const { return sent_ * kRoomSize - std::ssize(latenciesMs_); }

}  // namespace orvane::bench
