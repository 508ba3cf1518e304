/*
 * Builds a private network out of kernel namespaces by running shell scripts around ip, nft and
 * nsenter. Enter has to succeed first, since AddMachine plugs each machine into the bridge that it
 * makes. A machine is a waiting child process, whose network namespace later commands join through
 * its process id.
 */
#include "tests/support/Subnet.h"

#include <sched.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace orvane::test {
namespace {

/// Runs the script and gives its output. The test ends if it fails.
std::string RunNetworkScript(const std::string& script, std::vector<std::string> command = {}) {
    // `-e` ends the script at its first failing command. A `command` from LauncherOf, put in
    // front, runs the script inside that machine.
    command.insert(command.end(), {"sh", "-ec", "PATH=$PATH:/usr/sbin; " + script});
    Process process(command, {.captureErrors = true});
    std::string output = process.ReadAll();
    if (process.Wait() != 0) throw std::runtime_error(script + ": " + output);
    return output;
}

/// Anybody may be root of a user namespace, and there of a network.
bool UnshareAsOrdinaryUser() {
    // The ids are read before unshare, after which they would show as unmapped. For user 1000 the
    // map is "0 1000 1": one id, 0 inside and 1000 outside.
    const std::string user = std::to_string(::geteuid()), group = std::to_string(::getegid());
    const auto write = [](const std::string& file, const std::string& line) {
        return bool(std::ofstream("/proc/self/" + file) << line << std::flush);
    };
    // The kernel lets an ordinary user write gid_map only once setgroups is denied.
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && write("setgroups", "deny") &&
           write("uid_map", "0 " + user + " 1") && write("gid_map", "0 " + group + " 1");
}

}  // namespace

bool Subnet::Enter() {
    if (::unshare(CLONE_NEWNET) != 0 && !UnshareAsOrdinaryUser()) return false;
    RunNetworkScript(
        "ip link set lo up; ip link add lan type bridge; ip address add 10.0.0.1/24 dev lan; "
        "ip link set lan up");
    return true;
}

std::vector<std::string> Subnet::AddMachine() {
    const size_t machine = machines_.size();
    Process& keeper = machines_.emplace_back(
        std::vector<std::string>{"unshare", "--net", "sh", "-c", "echo ready; exec cat"});
    // Until this line arrives the child may still be in the test's own namespace, and the cable
    // would end there.
    if (!keeper.ReadLine()) throw std::runtime_error("cannot make a network namespace");

    const std::string number = std::to_string(10 + machine), cable = "cable" + number;
    RunNetworkScript("ip link add " + cable + " type veth peer name eth0 netns " +
                     std::to_string(keeper.Id()) + "; ip link set " + cable + " master lan up");
    RunNetworkScript(
        "ip link set lo up; ip address add 10.0.0." + number + "/24 dev eth0; ip link set eth0 up",
        LauncherOf(machine));
    // The kernel tells the bridge of the new link in its own time, up to a second later.
    RunNetworkScript("for try in $(seq 600); do bridge link show dev " + cable +
                     " | grep -q forwarding && exit; sleep 0.05; done; exit 1");
    return LauncherOf(machine);
}

void Subnet::LoseEveryTenthPacket() {
    for (size_t machine = 0; machine < machines_.size(); ++machine) {
        // The counter stands between the match and the drop, so it counts just the lost datagrams.
        // TCP is untouched.
        RunNetworkScript(
            "nft 'add table ip loss; add chain ip loss in { type filter hook input priority 0; }; "
            "add rule ip loss in meta l4proto udp numgen inc mod 10 == 0 counter drop'",
            LauncherOf(machine));
    }
}

int Subnet::PacketsLostBy(size_t machine) {
    // sed leaves text such as "12 bytes 840 drop", of which stoi takes the 12. Without the loss
    // rule there is no number, and stoi throws.
    return std::stoi(RunNetworkScript("nft list ruleset | sed -n 's/.*counter packets //p'",
                                      LauncherOf(machine)));
}

std::vector<std::string> Subnet::LauncherOf(size_t machine) const {
    return {"nsenter", "--net", "--target", std::to_string(machines_[machine].Id())};
}

}  // namespace orvane::test
