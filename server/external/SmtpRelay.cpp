#include "server/external/SmtpRelay.h"

#include <curl/curl.h>

#include <cstdio>

#include "server/base/Log.h"

namespace orvane::server {

void RelayMail(const Options& options, const std::string& to, const std::string& message) {
    std::string text = message;
    CURL* curl = curl_easy_init();
    curl_slist* recipients = curl_slist_append(nullptr, to.c_str());
    FILE* source = fmemopen(text.data(), text.size(), "r");
    const bool hasPassword = options.smtp.find('@') != std::string::npos;
    curl_easy_setopt(curl, CURLOPT_URL, options.smtp.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(hasPassword ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, options.mailFrom.c_str());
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

}  // namespace orvane::server
