/*
 * Runs a real server and steers it through its command line, its output and files in one temporary
 * folder. Restart assembles the arguments, launches the program and returns once it has reported
 * its URL; folder and port outlive the process, so the next run finds them unchanged. The setters
 * for date, configuration, static files and administrators send the server nothing: they write
 * files into that folder, through Replace.
 */
#include "tests/support/ServerProcess.h"

#include <csignal>
#include <set>

namespace orvane::test {

ServerProcess::ServerProcess(Options options) : options_(std::move(options)) { Restart(); }

void ServerProcess::Restart() {
    std::vector<std::string> command = {
        ProgramPath("orvane-server"),
        "--listen=" + port_.Address(),
        "--data-dir=" + DataDir().string(),
        "--clock-file=" + dir_ / "clock",
        "--rate-limit=" + std::to_string(options_.rateLimit),
        "--idle-timeout=" + std::to_string(options_.idleTimeout),
    };
    if (options_.sandboxIdentity) command.push_back("--sandbox-identity");
    if (options_.cheapPasswords) command.push_back("--cheap-passwords");
    if (options_.tls) {
        // An existing certificate is kept, so a client that trusts it can go on doing so after a
        // restart.
        if (!std::filesystem::exists(Certificate())) MakeCertificate();
        command.insert(command.end(),
                       {"--tls-certificate", Certificate(), "--tls-key", dir_ / "key"});
    }
    command.insert(command.end(), options_.arguments.begin(), options_.arguments.end());
    // The developer's own engines and mail relay are none of a test's business.
    process_.emplace(
        command,
        Process::Options{.environment = {"ORVANE_DATABASE=", "ORVANE_BROKER=", "ORVANE_SMTP="},
                         .captureErrors = options_.captureLog});

    constexpr std::string_view kReady = "listening on ";
    while (const auto line = process_->ReadLine()) {
        if (line->starts_with(kReady)) {
            url_ = line->substr(kReady.size());
            return;
        }
        log_ += *line + '\n';
    }
    throw std::runtime_error("the server did not start\n" + log_);
}

void ServerProcess::MakeCertificate() const {
    Process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                     "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
                     "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
                     "-keyout", dir_ / "key", "-out", Certificate()},
                    {.captureErrors = true});
    const std::string log = openssl.ReadAll();
    if (openssl.Wait() != 0) throw std::runtime_error("openssl made no certificate\n" + log);
}

std::string ServerProcess::Stop() {
    process_->Signal(SIGTERM);
    // Read to the end before waiting: a child that is blocked on a full pipe would never exit.
    log_ += process_->ReadAll();
    if (process_->Wait() != 0) throw std::runtime_error("the server did not end cleanly\n" + log_);
    return log_;
}

void ServerProcess::SetDate(std::chrono::system_clock::time_point date) {
    // Rounded up, so that the offset never falls a fraction of a millisecond short of `date`: a
    // gap of 1.2 ms becomes 2 ms.
    SetDateOffset(
        std::chrono::ceil<std::chrono::milliseconds>(date - std::chrono::system_clock::now()));
}

void ServerProcess::MoveDate(std::chrono::seconds by) { SetDateOffset(dateOffset_ + by); }

void ServerProcess::Configure(const nlohmann::json& values) {
    Replace("config.json", values.dump());
}

void ServerProcess::WriteStatic(const std::string& name, const std::string& bytes) {
    Replace("static/" + name, bytes);
}

void ServerProcess::MakeAdministrator(const std::string& accountId) {
    // Replace swaps the whole file, so the earlier ids are read and written back. Before the first
    // call there is no file, and ReadFile gives an empty string.
    Replace("admins.txt", ReadFile(dir_ / "admins.txt") + accountId + '\n');
}

std::vector<std::string> ServerProcess::Outbox() const {
    // With an error code, a missing folder gives an empty list instead of an exception. The set
    // sorts by path, so the order of the mail rests on the file names.
    std::error_code none;
    const std::set<std::filesystem::path> files(
        std::filesystem::directory_iterator(dir_ / "outbox", none), {});
    std::vector<std::string> messages;
    for (const auto& file : files) messages.push_back(ReadFile(file));
    return messages;
}

void ServerProcess::SetDateOffset(std::chrono::milliseconds offset) {
    dateOffset_ = offset;
    // Seconds as a JSON number: 1500 ms is written as 1.5.
    Replace("clock", nlohmann::json(offset.count() / 1000.0).dump());
}

void ServerProcess::Replace(const std::string& name, const std::string& bytes) {
    // The new file lies beside the old one because a rename is atomic only within one file system.
    WriteFile(dir_ / (name + ".new"), bytes);
    std::filesystem::rename(dir_ / (name + ".new"), dir_ / name);
}

}  // namespace orvane::test
