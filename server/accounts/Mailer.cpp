#include "server/accounts/Mailer.h"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>

#include "server/base/Clock.h"
#include "server/base/Crypto.h"
#include "server/base/Log.h"

namespace orvane::server {

void Mailer::Send(const std::string& to, const std::string& subject,
                  const std::string& body) const {
    const std::string message = "Date: " + HttpDate(Clock::MachineTime()) + "\r\nFrom: Orvane <" +
                                options_.mailFrom + ">\r\nTo: <" + to + ">\r\nSubject: " + subject +
                                "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + body;
    UsesRelay() ? Relay(to, message) : WriteToOutbox(message);
}

void Mailer::Relay(const std::string& to, std::string message) const {
    CURL* curl = curl_easy_init();
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    FILE* source = fmemopen(message.data(), message.size(), "r");
    const bool hasPassword = options_.smtp.find('@') != std::string::npos;
    curl_easy_setopt(curl, CURLOPT_URL, options_.smtp.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(hasPassword ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, options_.mailFrom.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READDATA, source);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        LogError(std::string("cannot send mail: ") + curl_easy_strerror(result));
    }
    curl_easy_cleanup(curl);
    curl_slist_free_all(recipients);
    std::fclose(source);
}

void Mailer::WriteToOutbox(const std::string& message) const {
    namespace fs = std::filesystem;
    const fs::path outbox = options_.dataDir / "outbox";
    std::error_code error;
    // Whoever can read a reset message can take the account.
    fs::create_directories(outbox, error);
    fs::permissions(outbox, fs::perms::owner_all, error);
    std::ofstream file(outbox /
                       (std::to_string(Clock::MachineTime()) + '-' + RandomText(6) + ".eml"));
    if (!(file << message << std::flush)) LogError("cannot write into " + outbox.string());
}

}  // namespace orvane::server
