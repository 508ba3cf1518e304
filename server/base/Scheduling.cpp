#include "server/base/Scheduling.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace orvane::server {
namespace {

/// The first version of the kernel's `struct sched_attr`; glibc 2.36 has no wrapper for it.
struct SchedulingAttributes {
    uint32_t size = sizeof(SchedulingAttributes);
    uint32_t policy = SCHED_OTHER;
    uint64_t flags = 0;
    int32_t nice = 0;
    uint32_t priority = 0;
    /// For SCHED_OTHER and SCHED_BATCH, the slice: a shorter one has an earlier deadline, so a
    /// waking thread preempts a busy one (Linux 6.12 on; the kernel allows 0.1 to 100 ms).
    uint64_t runtimeNs = 0;
    uint64_t deadlineNs = 0;
    uint64_t periodNs = 0;
};
static_assert(sizeof(SchedulingAttributes) == 48);

/// Sets the calling thread's policy, niceness and slice in one call; errors leave it as it was.
void Schedule(uint32_t policy, int32_t nice) {
    // The threads run for some 100 µs at a time between waits; the kernel's default slice is 3 ms.
    const SchedulingAttributes attributes{.policy = policy, .nice = nice, .runtimeNs = 100'000};
    ::syscall(SYS_sched_setattr, 0, &attributes, 0);
}

}  // namespace

void AskForShortTurns() {
    // Setting the attributes sets the niceness too, and an operator's `nice` must stay.
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, 0);
    if (errno == 0) Schedule(SCHED_OTHER, nice);
}

void YieldToOthers() {
    const sched_param noPriority{};
    ::sched_setscheduler(0, SCHED_BATCH, &noPriority);
}

void YieldToEveryone() {
    // Not SCHED_IDLE: these threads also read and write accounts under the store's lock, and on a
    // busy machine SCHED_IDLE could starve them there and so stall the documents. Short slices
    // chop a hash into turns, so that the thread which the scheduler passes over for it waits
    // 0.1 ms and not 3.
    Schedule(SCHED_BATCH, 19);
}

}  // namespace orvane::server
