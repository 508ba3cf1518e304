#pragma once

#include <memory>

#include "tests/support/Driver.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace orvane::test {

struct DeviceOptions {
    /// Empty: the device runs a server of its own.
    std::string server;
    int seed = 1;
    std::string size = "540x1080";
    std::vector<std::string> moreArguments;
    /// Put in front of the command, such as "ip netns exec NAME".
    std::vector<std::string> launcher;
};

/// An `orvane-device` process with a data folder of its own, which outlives restarts.
class Device : public Driver {
public:
    explicit Device(DeviceOptions options = {});

    Json Try(const Json& command) override;

    /// Closes the app as the player would; it must end cleanly.
    void Quit();
    /// Ends the process without warning.
    void Kill() { process_.reset(); }
    /// Starts the app again, closing it first if it runs.
    void Restart();
    bool IsRunning() const { return process_ != nullptr; }

    Process& Running() { return *process_; }
    const TempDir& DataDir() const { return dataDir_; }

    /// Counts from the next start.
    DeviceOptions options;

private:
    TempDir dataDir_;
    std::unique_ptr<Process> process_;
};

}  // namespace orvane::test
