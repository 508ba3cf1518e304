#pragma once

#include <deque>

#include "tests/support/Process.h"

namespace orvane::test {

/// A local network with no way out: a bridge, and machines that are network namespaces. These have
/// no names and last only as long as the test's processes, so nothing is ever left behind.
class Subnet {
public:
    static constexpr char kSkipReason[] = "network namespaces cannot be made here";
    /// Where no server answers.
    static constexpr char kNoServer[] = "http://127.0.0.1:9";

    /// Moves this process, for good, onto a new bridge. Call it before any thread is started.
    /// False where namespaces cannot be made.
    static bool Enter();

    /// Gives what to put in front of a command to run it on the new machine.
    std::vector<std::string> AddMachine();
    /// From now on every machine loses each tenth datagram that comes for it.
    void LoseEveryTenthPacket();
    int PacketsLostBy(size_t machine);

private:
    std::vector<std::string> LauncherOf(size_t machine) const;

    /// Each keeps one namespace alive.
    std::deque<Process> machines_;
};

}  // namespace orvane::test
