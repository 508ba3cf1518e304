// Relays among 10,000 devices through a bare Beast relay, the default server, and one to three
// nodes over PostgreSQL and Redis. Fails when the default server misses its targets.
// Usage: bench-server [MOST_NODES]
#include <sys/resource.h>

#include <atomic>
#include <cstdio>

#include "bench/Usage.h"
#include "bench/server/Crowd.h"
#include "tests/support/Cluster.h"

namespace orvane::bench {
namespace {

using namespace std::chrono_literals;
using namespace test;

constexpr int kDevices = 10'000;
// Deliveries, not messages: with rooms of four, this is 3,750 messages a second.
constexpr int kDeliveredPerSecond = 15'000;
constexpr auto kLength = 5s;
constexpr double kMostLatencyRatio = 3, kMostMemoryRatio = 2;

/// As in production, but for the limit on rates: every client here has the same address.
const ServerProcess::Options kProduction = {.idleTimeout = 8, .cheapPasswords = false};

/// Signs in up to 10 times and saves up to 100 times a second, for as long as it lives.
class Bustle {
public:
    // Registers an account, then authenticates the socket before any commit uses it. The lambdas
    // copy `url`, `login` and `path`, because they run on after the constructor has returned.
    explicit Bustle(const std::string& url) : socket_(url) {
        const wire::Json login = {{"email", "bench@example.org"}, {"password", "long enough"}};
        const wire::Json session = wire::Post(url, "accounts/register", login);
        const std::string path = "users/" + session["account"]["id"].get<std::string>();
        socket_.Call("auth", {{"token", session["token"]}});
        Repeat(100ms, [=] { return wire::Post(url, "accounts/sign-in", login); });
        Repeat(10ms, [this, path] {
            const wire::Json save = {{"n", calls.load()}, {"rest", std::string(4000, 'x')}};
            return socket_.Call("doc.commit", {{"writes", {{{"path", path}, {"merge", save}}}}});
        });
    }

    // Atomic, because both threads count while the measuring thread reads.
    std::atomic<long> calls = 0, failures = 0;

private:
    // Calls are due at fixed times, not a fixed pause apart: after a slow call, the overdue ones
    // follow without sleep. A stop is seen only between calls, so ending a Bustle waits for the
    // calls in progress.
    void Repeat(std::chrono::milliseconds interval, std::function<wire::Json()> call) {
        threads_.emplace_back([=, this](std::stop_token stop) {
            for (auto next = Crowd::Clock::now(); !stop.stop_requested(); next += interval) {
                std::this_thread::sleep_until(next);
                ++(call().contains("error") ? failures : calls);
            }
        });
    }

    wire::Socket socket_;
    // Declared last so that it is destroyed first: each jthread is stopped and joined while the
    // socket and the counters still exist.
    std::vector<std::jthread> threads_;
};

// Reads the kernel's peak resident size: the 6 skips `VmHWM:`, and 204800 kB gives 200.
double PeakMegabytes(pid_t process) {
    const std::string status = ReadFile("/proc/" + std::to_string(process) + "/status");
    return std::stod(status.substr(status.find("VmHWM:") + 6)) / 1024;
}

struct Row {
    double p99Ms;
    double megabytes = 0;
    // Undelivered copies and, for a server, the failed calls of Bustle too.
    long lost;
};

// Connects the crowd, paces it with Bustle beside it, then floods it alone. The order matters:
// Bustle ends and the memory is read before the flood, so the flooded rate is free of other calls
// and the peak is free of the flood.
Row Measure(const std::string& name, Crowd::Protocol protocol, const std::vector<std::string>& urls,
            const std::vector<pid_t>& processes) {
    Crowd crowd(protocol, urls, kDevices);
    std::optional<Bustle> bustle;
    if (protocol == Crowd::Protocol::Orvane) bustle.emplace(urls.front());
    const Crowd::Figures paced = crowd.Pace(kDeliveredPerSecond, kLength);
    const long calls = bustle ? bustle->calls.load() : 0;
    Row row = {.p99Ms = paced.p99Ms, .lost = paced.lost + (bustle ? bustle->failures.load() : 0)};
    bustle.reset();
    for (const pid_t process : processes) row.megabytes += PeakMegabytes(process);

    const Crowd::Figures flooded = crowd.Flood(2s);
    row.lost += flooded.lost;
    std::printf("%-14s %11.0f %7.2f %7.2f %7.0f %11ld %5ld %13.0f\n", name.c_str(),
                paced.deliveredPerSecond, paced.medianMs, row.p99Ms, row.megabytes, calls, row.lost,
                flooded.deliveredPerSecond);
    std::fflush(stdout);
    return row;
}

Row MeasureBareRelay() {
    // ReadLine yields the address that the relay prints once it listens; `value` throws if there
    // is none.
    Process relay({ProgramPath("bare-relay")});
    return Measure("bare relay", Crowd::Protocol::Bare, {relay.ReadLine().value()}, {relay.Id()});
}

Row MeasureDefaultServer() {
    const ServerProcess server(kProduction);
    return Measure("default server", Crowd::Protocol::Orvane, {server.Url()}, {server.Id()});
}

Row MeasureCluster(int size) {
    const Cluster cluster(size, kProduction);
    std::vector<std::string> urls;
    std::vector<pid_t> processes;
    for (const ServerProcess& node : cluster.nodes) {
        urls.push_back(node.Url());
        processes.push_back(node.Id());
    }
    return Measure(std::to_string(size) + " on Redis", Crowd::Protocol::Orvane, urls, processes);
}

bool Run(int mostNodes) {
    std::printf("%d devices in rooms of four\n%-14s %11s %7s %7s %7s %11s %5s %13s\n", kDevices, "",
                "delivered/s", "p50 ms", "p99 ms", "peak MB", "other calls", "lost",
                "flooded msg/s");
    const Row bare = MeasureBareRelay();
    const Row server = MeasureDefaultServer();
    // The bare relay's own losses appear in its row but do not count here.
    long lost = server.lost;
    for (int size = 1; size <= mostNodes; ++size) lost += MeasureCluster(size).lost;

    // For example, a p99 of 10 ms against 4 ms gives 2.5, within the 3 allowed.
    const double latency = server.p99Ms / bare.p99Ms, memory = server.megabytes / bare.megabytes;
    const bool met = latency <= kMostLatencyRatio && memory <= kMostMemoryRatio && lost == 0;
    std::printf(
        "default server / bare relay: p99 %.2f (at most %.0f), memory %.2f (at most %.0f); lost "
        "%ld: %s\n",
        latency, kMostLatencyRatio, memory, kMostMemoryRatio, lost, met ? "met" : "MISSED");
    return met;
}

}  // namespace
}  // namespace orvane::bench

int main(int argc, char** argv) {
    orvane::bench::AnswerUsage(argc, argv, " [ROUNDS]",
                               "Measures the server's relaying among 10,000 sockets beside a bare "
                               "relay, ROUNDS times (3).");
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // Each device needs a descriptor here, and child processes inherit the limit, so it is raised
    // before a server starts.
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_max < orvane::bench::kDevices + 100) {
        std::fputs("this needs over 10,100 open files: raise `ulimit -Hn`\n", stderr);
        return 1;
    }
    // The argument is the size of the largest cluster to measure: 0 leaves the clusters out, and
    // without it sizes 1 to 3 run.
    return orvane::bench::Run(argc > 1 ? std::atoi(argv[1]) : 3) ? 0 : 1;
}
