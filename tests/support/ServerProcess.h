#pragma once

#include <nlohmann/json.hpp>

#include "tests/support/Process.h"
#include "tests/support/Tcp.h"
#include "tests/support/TempDir.h"

namespace orvane::test {

/// The real orvane-server, with a port and a data folder of its own. It runs once constructed.
class ServerProcess {
public:
    /// The defaults suit devices on a virtual clock, which rush and then stand still.
    struct Options {
        int rateLimit = 0;
        int idleTimeout = 0;
        bool sandboxIdentity = true;
        bool cheapPasswords = true;
        /// Keeps the log for `Stop` instead of letting it through.
        bool captureLog = false;
        /// Speaks TLS, with a certificate of its own for 127.0.0.1 and localhost.
        bool tls = false;
        std::vector<std::string> arguments;
    };

    ServerProcess() : ServerProcess(Options()) {}
    explicit ServerProcess(Options options);

    const std::string& Url() const { return url_; }
    const std::filesystem::path& DataDir() const { return dir_.Path(); }
    pid_t Id() const { return process_->Id(); }
    /// With `tls`, the certificate that a client has to trust.
    std::string Certificate() const { return dir_ / "certificate"; }

    /// As by kill -9. The port refuses connections until `Restart`.
    void Kill() { process_->Kill(); }
    /// Kills it if it runs, and starts it again with the same port, data and date.
    void Restart();
    /// As by SIGTERM; throws unless it ends cleanly. Returns the captured log.
    std::string Stop();

    /// The date runs on from there. A game that has fetched it already is not told.
    void SetDate(std::chrono::system_clock::time_point date);
    void MoveDate(std::chrono::seconds by);
    /// Lays `values` over the built-in remote configuration; a null takes its key out.
    void Configure(const nlohmann::json& values);
    /// Serves `bytes` as /NAME. In text files {{server}} stands for `Url()`.
    void WriteStatic(const std::string& name, const std::string& bytes);
    void MakeAdministrator(const std::string& accountId);
    /// The mail that it has sent, oldest first.
    std::vector<std::string> Outbox() const;

private:
    void MakeCertificate() const;
    void SetDateOffset(std::chrono::milliseconds offset);
    /// In one step, so that the server never reads half a file.
    void Replace(const std::string& name, const std::string& bytes);

    Options options_;
    TempDir dir_;
    ReservedPort port_;
    std::string url_;
    std::string log_;
    std::chrono::milliseconds dateOffset_{0};
    std::optional<Process> process_;
};

}  // namespace orvane::test
