#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "Version.h"
#include "server/External.h"
#include "server/Server.h"

namespace {

using orvane::server::Options;

void DescribeOptions(CLI::App& app, Options& o) {
    app.add_option("--listen", o.listen, "HOST:PORT; port 0 picks a free one")
        ->capture_default_str();
    app.add_option("--data-dir", o.dataDir, "The data folder")->capture_default_str();
    app.add_option("--public-url", o.publicUrl, "The address that links and mail point to");
    auto* certificate =
        app.add_option("--tls-certificate", o.tlsCertificate, "PEM chain; turns on TLS");
    app.add_option("--tls-key", o.tlsKey, "PEM key, unless it is in the same file")
        ->needs(certificate);
    app.add_flag("--behind-proxy", o.behindProxy, "Trust the X-Forwarded-For header");
    app.add_option("--database", o.database, "postgresql://... in place of SQLite")
        ->envname("ORVANE_DATABASE");
    app.add_option("--broker", o.broker, "redis://... to serve together with other nodes")
        ->envname("ORVANE_BROKER");
    app.add_option("--smtp", o.smtp, "smtp[s]://[USER:PASSWORD@]HOST[:PORT] in place of the outbox")
        ->envname("ORVANE_SMTP");
    app.add_option("--mail-from", o.mailFrom, "The sender of mail")->capture_default_str();
    app.add_option("--rate-limit", o.rateLimit, "Requests a second per socket; 0 is no limit")
        ->check(CLI::Range(0, 1'000'000))
        ->capture_default_str();
    app.add_option("--idle-timeout", o.idleTimeout,
                   "Seconds until a silent socket is dropped; 0 is never")
        ->check(CLI::Range(0, 3600))
        ->capture_default_str();

    const std::string unsafe = "For development and tests only";
    app.add_flag("--sandbox-identity", o.sandboxIdentity, "Social sign-in that vouches for anybody")
        ->group(unsafe);
    app.add_option("--clock-file", o.clockFile, "Holds the seconds to add to the date")
        ->group(unsafe);
    app.add_flag("--cheap-passwords", o.cheapPasswords, "Hash passwords quickly and weakly")
        ->group(unsafe);
}

/// Every player is a socket, and the usual soft limit is 1,024.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Everything that Orvane expects from the cloud, on one port.", "orvane-server");
    DescribeOptions(app, options);
    app.set_version_flag("--version", "orvane-server " ORVANE_VERSION);
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    RaiseOpenFileLimit();
    // Resizing the heap has to wait while a password hash maps its memory, so do it seldom.
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    std::string error;
    orvane::server::InstallExternal();
    const auto server = orvane::server::Server::Start(options, error);
    if (!server) {
        std::cerr << "orvane-server: " << error << '\n';
        return 1;
    }
    std::cout << "listening on " << server->Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}
