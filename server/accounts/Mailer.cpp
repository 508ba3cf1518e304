/*
 * Builds a plain-text mail and either hands it to the installed relay or saves it as a file in the
 * outbox, depending on whether an SMTP setting is present. Both paths return nothing, so a caller
 * cannot tell from the call whether the mail went out.
 */
#include "server/accounts/Mailer.h"

#include <fstream>

#include "server/External.h"
#include "server/base/Clock.h"
#include "server/base/Crypto.h"
#include "server/base/Log.h"

namespace orvane::server {

void Mailer::Send(const std::string& to, const std::string& subject,
                  const std::string& body) const {
    // The date is the machine's, so the offset that `Clock::Now` applies does not reach the
    // header. The empty line after the last header is what separates it from the body.
    const std::string message = "Date: " + HttpDate(Clock::MachineTime()) + "\r\nFrom: Orvane <" +
                                options_.mailFrom + ">\r\nTo: <" + to + ">\r\nSubject: " + subject +
                                "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body;
    UsesRelay() ? Relay(to, message) : WriteToOutbox(message);
}

void Mailer::Relay(const std::string& to, const std::string& message) const {
    if (!External::installed.relayMail)
        return LogError("mail cannot be sent: this server was built without a mail relay");
    External::installed.relayMail(options_, to, message);
}

void Mailer::WriteToOutbox(const std::string& message) const {
    namespace fs = std::filesystem;
    const fs::path outbox = options_.dataDir / "outbox";
    std::error_code error;
    // Whoever can read a reset message can take the account.
    fs::create_directories(outbox, error);
    // This runs for each mail and not only after creation, so a folder that already existed with
    // wider permissions is narrowed too.
    fs::permissions(outbox, fs::perms::owner_all, error);
    // The random part keeps two mails of the same millisecond in separate files.
    std::ofstream file(outbox /
                       (std::to_string(Clock::MachineTime()) + '-' + RandomText(6) + ".eml"));
    // Without the flush, a full disk could go unnoticed until the stream's destructor, which
    // reports nothing.
    if (!(file << message << std::flush))
        LogError("a mail cannot be written into " + outbox.string());
}

}  // namespace orvane::server
