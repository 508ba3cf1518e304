#include "platform/cloud/ServerCalls.h"

#include <QCoreApplication>

#include "platform/device/Http.h"
#include "platform/device/Network.h"

namespace orvane::server_calls {
namespace {

Task<CloudAnswer> AnswerOf(const Task<HttpResponse>& request) {
    return Transform(request, QCoreApplication::instance(), [](const HttpResponse& response) {
        const Json body = response.AsJson();
        return response.Ok() && body.is_object() ? CloudAnswer{{}, body} : FailureIn(body);
    });
}

}  // namespace

Task<CloudAnswer> Get(const QString& path) {
    return AnswerOf(http::Get(Network::ServerAddress(path)));
}

Task<CloudAnswer> Post(const QString& path, const Json& body, const QString& sessionToken) {
    return AnswerOf(http::Post(Network::ServerAddress(path), body, sessionToken));
}

}  // namespace orvane::server_calls
