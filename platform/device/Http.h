#pragma once

#include <QMap>

#include "platform/engine/Json.h"
#include "platform/engine/Task.h"

namespace orvane {

struct HttpResponse {
    /// What went wrong, in words that follow a colon in the log; empty for a complete answer with
    /// a status of success.
    QString error;
    /// 0 when no complete answer came.
    int status = 0;
    /// By lower-case name.
    QMap<QString, QString> headers;
    QByteArray body;

    bool Ok() const { return error.isEmpty(); }
    QString Text() const { return QString::fromUtf8(body); }
    /// Null when the body is not JSON.
    Json AsJson() const { return json::ParseUtf8(body).value_or(Json()); }
};

/// A request that exceeds either limit fails.
struct HttpLimits {
    qint64 bytes = 4 << 20;
    double seconds = 15;
};

/// Requests to "http" and "https" addresses; any other fails. Every task ends, in a later frame.
namespace http {

Task<HttpResponse> Get(const QString& address, HttpLimits limits = {});
Task<HttpResponse> Post(const QString& address, const Json& body, const QString& bearerToken = {});

}  // namespace http
}  // namespace orvane
