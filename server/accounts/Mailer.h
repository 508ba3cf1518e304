#pragma once

#include "server/Options.h"

namespace orvane::server {

/// Sends mail by SMTP, or leaves it in the data folder's outbox when no relay is configured.
class Mailer {
public:
    explicit Mailer(const Options& options) : options_(options) {}

    bool UsesRelay() const { return !options_.smtp.empty(); }
    /// Blocks. A failure is logged.
    void Send(const std::string& to, const std::string& subject, const std::string& body) const;

private:
    void Relay(const std::string& to, const std::string& message) const;
    void WriteToOutbox(const std::string& message) const;

    const Options& options_;
};

}  // namespace orvane::server
