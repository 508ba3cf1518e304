/*
 * Runs a child program and talks to it in lines over pipes. The constructor forks, `ReadLine`
 * gathers output in `unread_` until a line is complete, and `Wait` collects the exit status once
 * and keeps it for later calls. The destructor kills the child if it still runs.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "tests/support/TempDir.h"

namespace orvane::test {
namespace {

// The pointers lead into `texts`, which must stay alive and unchanged until the program is
// executed.
void AppendPointers(std::vector<char*>& pointers, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
}

}  // namespace

std::string ProgramPath(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double Process::ResidentMegabytes() const {
    const std::string status = ReadFile("/proc/" + std::to_string(id_) + "/status");
    // The kernel gives kB, so 204800 becomes 200; `stod` skips the blanks before the number and
    // stops at the unit.
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

Process::Process(const std::vector<std::string>& command, const Options& options) {
    // Otherwise writing to a child that has ended would kill the test, where `WriteLine` now gets
    // an error to throw.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char*> arguments, environment;
    AppendPointers(arguments, command);
    arguments.push_back(nullptr);
    // Put before the inherited entries, since `getenv` in glibc takes the first match.
    AppendPointers(environment, options.environment);
    for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
    environment.push_back(nullptr);

    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || (id_ = ::fork()) < 0) {
        // A program that cannot be executed does not end up here: the child exits with 127, which
        // `Wait` returns.
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id_ == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An ignored signal is inherited: the program must cope as if started from the desktop.
        std::signal(SIGXFSZ, SIG_DFL);
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        if (options.captureErrors) ::dup2(out[1], STDERR_FILENO);
        ::execvpe(arguments.front(), arguments.data(), environment.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

Process::~Process() {
    Kill();
    ::close(input_);
    ::close(output_);
}

void Process::WriteLine(const std::string& line) {
    const std::string bytes = line + '\n';
    if (::write(input_, bytes.data(), bytes.size()) < 0) {
        throw std::runtime_error("the process has gone");
    }
}

std::optional<std::string> Process::ReadLine(std::chrono::seconds patience) {
    size_t end;
    while ((end = unread_.find('\n')) == std::string::npos) {
        pollfd readable{.fd = output_, .events = POLLIN};
        // The patience is for each piece of output, not the whole line. What has come of a line
        // stays in `unread_` for the next call.
        if (::poll(&readable, 1, static_cast<int>(patience.count() * 1000)) <= 0) return {};
        char buffer[16384];
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count <= 0) return {};
        unread_.append(buffer, count);
    }
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

std::string Process::ReadAll() {
    std::string all;
    while (const auto line = ReadLine()) all += *line + '\n';
    // Adds a last line that has no newline.
    return all + unread_;
}

void Process::Signal(int signal) {
    // Once the child has been waited for, its id may belong to another process.
    if (!status_) ::kill(id_, signal);
}

int Process::Wait() {
    if (!status_) {
        int status = 0;
        ::waitpid(id_, &status, 0);
        // Follows the shell: exit code 3 stays 3, and death by SIGKILL, signal 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}

void Process::Kill() {
    Signal(SIGKILL);
    Wait();
}

}  // namespace orvane::test
