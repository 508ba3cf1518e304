#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orvane::test {

/// The path of one of the project's programs, which lie beside the running one.
std::string ProgramPath(const std::string& name);

/// A child process with pipes to its standard input and output. It dies with this object, and with
/// the test.
class Process {
public:
    struct Options {
        /// "NAME=value" entries on top of the test's own environment.
        std::vector<std::string> environment;
        /// Read standard error along with the output, instead of letting it through.
        bool captureErrors = false;
    };

    explicit Process(const std::vector<std::string>& command) : Process(command, Options()) {}
    Process(const std::vector<std::string>& command, const Options& options);
    ~Process();
    Process(const Process&) = delete;

    pid_t Id() const { return id_; }
    /// The memory that it holds now, in MiB.
    double ResidentMegabytes() const;
    void WriteLine(const std::string& line);
    /// None when the output has ended or stays silent for too long.
    std::optional<std::string> ReadLine(std::chrono::seconds patience = std::chrono::seconds(120));
    /// All that is left of the output.
    std::string ReadAll();

    void Signal(int signal);
    /// Waits for the end: the exit status, or 128 plus the signal that ended it.
    int Wait();
    /// SIGKILL, and waits.
    void Kill();

private:
    pid_t id_ = -1;
    int input_ = -1, output_ = -1;
    std::string unread_;
    std::optional<int> status_;
};

}  // namespace orvane::test
