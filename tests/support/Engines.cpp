/*
 * Starts real database and broker processes for the tests and returns once they accept
 * connections. The constructor of the database prepares a fresh data folder before the first
 * start. Later starts reuse the same port, and for the database the same folder, so addresses stay
 * valid across a stop.
 */
#include "tests/support/Engines.h"

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace orvane::test {
namespace {

/// Debian keeps the server's programs off the PATH, in a folder for each version. They refuse to
/// run as root, and a change of user forgets the signal that ends them with the test.
std::vector<std::string> PostgresCommand(const std::string& program,
                                         std::vector<std::string> arguments) {
    // The set sorts the version folders, and the last one is used. With 15 and 16 installed, 16 is
    // chosen. A missing parent folder throws here.
    const std::set<std::filesystem::path> versions(
        std::filesystem::directory_iterator("/usr/lib/postgresql"), {});
    std::vector<std::string> command = {"setpriv", "--pdeathsig=QUIT"};
    if (::geteuid() == 0)
        command.insert(command.end(), {"--reuid=postgres", "--regid=postgres", "--clear-groups"});
    command.push_back(*versions.rbegin() / "bin" / program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// Reads until the text appears, matching case, which is why the two engines are given different
// spellings. Everything read before it is kept for the error, as it usually tells why the start
// failed.
void AwaitLine(Process& process, const std::string& text) {
    std::string output;
    while (const auto line = process.ReadLine()) {
        if (line->find(text) != line->npos) return;
        output += *line + '\n';
    }
    throw std::runtime_error("an engine never said \"" + text + "\":\n" + output);
}

}  // namespace

Postgres::Postgres() {
    if (::geteuid() == 0) {
        const passwd* user = ::getpwnam("postgres");
        // The server will run as this user and has to own its data folder, which the test created
        // as root.
        if (!user || ::chown(dir_.Path().c_str(), user->pw_uid, user->pw_gid) != 0) {
            throw std::runtime_error("PostgreSQL is not installed");
        }
    }
    Process init(PostgresCommand("initdb",
                                 {"--pgdata", dir_.Path(), "--username=orvane", "--auth=trust",
                                  "--no-sync", "--locale=C", "--encoding=UTF8", "--wal-segsize=1"}),
                 {.captureErrors = true});
    // The output is drained before waiting, since a child that fills the pipe would block and
    // never exit.
    const std::string output = init.ReadAll();
    if (init.Wait() != 0) throw std::runtime_error("initdb failed:\n" + output);
    Start();
}

// After a stop that acted like a crash, the server recovers from its log here. That works with
// fsync off because just the process ended, and the system still holds its writes.
void Postgres::Start() {
    process_.emplace(
        PostgresCommand("postgres",
                        {"-D", dir_.Path(), "-h", "127.0.0.1", "-p", std::to_string(port_.Number()),
                         "--unix_socket_directories=", "--fsync=off", "--shared_buffers=16MB",
                         "--dynamic_shared_memory_type=mmap"}),
        Process::Options{.captureErrors = true});
    AwaitLine(*process_, "ready to accept connections");
}

void Postgres::Stop() {
    // Unlike SIGKILL, this lets it give back its shared memory.
    process_->Signal(SIGQUIT);
    process_->Wait();
}

void Redis::Start() {
    // The password must match the one in Url(), or clients are turned away.
    process_.emplace(std::vector<std::string>{"redis-server", "--bind", "127.0.0.1", "--port",
                                              std::to_string(port_.Number()), "--save", "",
                                              "--requirepass", "hunter2"});
    AwaitLine(*process_, "Ready to accept connections");
}

}  // namespace orvane::test
