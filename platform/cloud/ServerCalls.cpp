/*
 * Sends HTTP requests to the server and turns each response into a CloudAnswer.
 */
#include "platform/cloud/ServerCalls.h"

#include <QCoreApplication>

#include "platform/device/Http.h"
#include "platform/device/Network.h"

namespace orvane::server_calls {
namespace {

Task<CloudAnswer> AnswerOf(const Task<HttpResponse>& request) {
    return Transform(request, QCoreApplication::instance(), [](const HttpResponse& response) {
        const Json body = response.AsJson();
        // A success whose body is no object fails too, as "unavailable" unless the body names an
        // error.
        return response.Ok() && body.is_object() ? CloudAnswer{{}, body} : FailureIn(body);
    });
}

}  // namespace

bool IsName(const QString& text) {
    constexpr qsizetype kLongestName = 128;
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    // The limit counts UTF-8 bytes, not characters: 64 two-byte letters fit, 65 do not.
    return !text.isEmpty() && text.toUtf8().size() <= kLongestName &&
           std::ranges::none_of(text, isControl);
}

Task<CloudAnswer> Get(const QString& path) {
    return AnswerOf(http::Get(Network::ServerAddress(path)));
}

Task<CloudAnswer> Post(const QString& path, const Json& body, const QString& sessionToken) {
    return AnswerOf(http::Post(Network::ServerAddress(path), body, sessionToken));
}

}  // namespace orvane::server_calls
