#pragma once

#include "tests/support/Process.h"
#include "tests/support/Tcp.h"
#include "tests/support/TempDir.h"

namespace orvane::test {

/// A throw-away PostgreSQL on loopback. It runs once constructed, and keeps its data when stopped.
class Postgres {
public:
    Postgres();
    ~Postgres() { Stop(); }

    std::string Url() const {
        return "postgresql://orvane:hunter2@" + port_.Address() + "/postgres";
    }
    void Start();
    /// At once, as in a crash.
    void Stop();

private:
    TempDir dir_;
    ReservedPort port_;
    std::optional<Process> process_;
};

/// A throw-away Redis on loopback. It runs once constructed, and forgets everything when stopped.
class Redis {
public:
    Redis() { Start(); }

    std::string Url() const { return "redis://:hunter2@" + port_.Address(); }
    void Start();
    void Stop() { process_.reset(); }

private:
    ReservedPort port_;
    std::optional<Process> process_;
};

}  // namespace orvane::test
