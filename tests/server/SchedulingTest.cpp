#include <sys/resource.h>
#include <sys/utsname.h>

#include <cstdio>
#include <thread>

#include "server/base/Scheduling.h"
#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

/// The kernel's slice for the calling thread in nanoseconds, where it tells one.
std::optional<long> OwnSlice() {
    const std::string sched = ReadFile("/proc/thread-self/sched");
    const size_t at = sched.find("se.slice");
    if (at == sched.npos) return std::nullopt;
    return std::stol(sched.substr(sched.find(':', at) + 1));
}

bool HasCustomSlices() {
    utsname system{};
    int major = 0, minor = 0;
    return ::uname(&system) == 0 && std::sscanf(system.release, "%d.%d", &major, &minor) == 2 &&
           (major > 6 || (major == 6 && minor >= 12));
}

TEST(ServerScheduling, ShortTurnsKeepTheOperatorsNiceness) {
    std::thread([] {
        ASSERT_EQ(::setpriority(PRIO_PROCESS, 0, 5), 0);
        orvane::server::AskForShortTurns();
        EXPECT_EQ(::getpriority(PRIO_PROCESS, 0), 5);
        if (const auto slice = OwnSlice(); slice && HasCustomSlices()) {
            EXPECT_EQ(*slice, 100'000);
        }
    }).join();
}

}  // namespace
}  // namespace orvane::test::wire
