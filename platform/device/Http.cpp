/*
 * Sends requests through one shared manager and gives the caller a task for the response. An
 * HttpExchange gathers the body as it arrives; completion, the time limit and the size limit all
 * lead to End, which stops listening and posts the step that deletes the reply and resolves the
 * promise. A refused address gets its failure through a posted step as well, so callers see one
 * order of events.
 */
#include "platform/device/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/device/Alarm.h"
#include "platform/device/InFlight.h"
#include "platform/device/Network.h"

namespace orvane {
namespace {

QNetworkAccessManager& HttpManager() {
    // The application object owns the manager and deletes it; the QPointer then turns null, and a
    // later call makes a new one instead of using a dangling pointer.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QString StatusReason(int status) {
    return QString("the server answered with status %1").arg(status);
}

/// In words of its own: Qt's text quotes the address, whose query may hold a token.
QString FailureReason(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return "the server refused the connection";
        case QNetworkReply::RemoteHostClosedError:
            return "the server closed the connection";
        case QNetworkReply::HostNotFoundError:
            return "no server has that name";
        case QNetworkReply::TimeoutError:
            return "the server did not answer";
        case QNetworkReply::SslHandshakeFailedError:
            return "no secure connection could be made";
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return "the network is down";
        default:
            return QString("the connection failed (error %1)").arg(int{error});
    }
}

/// Follows one reply to its end, within the limits. It lives as long as the reply.
class HttpExchange : public QObject {
public:
    HttpExchange(QNetworkReply* reply, HttpLimits limits)
        : QObject(reply), reply_(reply), limits_(limits), inFlight_(reply->url()) {
        connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::Read);
        connect(reply, &QNetworkReply::finished, this, &HttpExchange::Complete);
        inFlight_.Begin();
        timeout_.Set(limits.seconds, [this] {
            End({.error = QString("the server did not answer within %1 s").arg(limits_.seconds)});
        });
    }

    Task<HttpResponse> GetTask() const { return promise_.GetTask(); }

private:
    void Read() {
        body_ += reply_->readAll();
        // By default 4 << 20, or 4194304, bytes still pass, and one more ends the exchange without
        // waiting for the rest.
        if (body_.size() > limits_.bytes) End({.error = "the server's answer was too large"});
    }

    void Complete() {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Even a status of 500 proves the host alive; 0 means that no HTTP answer came.
        if (status != 0) inFlight_.Heard();
        const bool refused = status >= 400;
        // A 404 skips this branch and keeps its status, headers and body beside the error, so the
        // caller can read what the server said. A 304 ends here with an error alone, and a 204
        // passes as a success.
        if (!refused && (reply_->error() != QNetworkReply::NoError || status / 100 != 2)) {
            return End(
                {.error = status != 0 ? StatusReason(status) : FailureReason(reply_->error())});
        }
        HttpResponse response{.status = status, .body = std::move(body_)};
        if (refused) response.error = StatusReason(status);
        for (const auto& [name, value] : reply_->rawHeaderPairs()) {
            response.headers[QString::fromLatin1(name).toLower()] = QString::fromLatin1(value);
        }
        End(std::move(response));
    }

    void End(HttpResponse response) {
        // Aborting a running reply emits finished, which would enter Complete a second time;
        // cutting the signals first lets the promise resolve once.
        reply_->disconnect(this);
        timeout_.Cancel();
        inFlight_.End();
        // End may run inside a signal of the reply, which must not be deleted there. Deleting it
        // later also deletes this exchange, its child, so the step captures copies and not `this`.
        Loop::Post([reply = QPointer(reply_), promise = promise_, response = std::move(response)] {
            if (reply) reply->abort();
            delete reply.data();
            promise.Resolve(response);
        });
    }

    QNetworkReply* reply_;
    HttpLimits limits_;
    InFlight inFlight_;
    Alarm timeout_;
    QByteArray body_;
    Promise<HttpResponse> promise_;
};

Task<HttpResponse> RefuseAddress() {
    Promise<HttpResponse> promise;
    Loop::Post([promise] { promise.Resolve({.error = "that is not a web address"}); });
    return promise.GetTask();
}

}  // namespace

Task<HttpResponse> http::Get(const QString& address, HttpLimits limits) {
    const QUrl url(address);
    if (!IsWebAddress(url)) return RefuseAddress();
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(5);
    // Nobody needs to keep the exchange: it belongs to the reply, and goes with it after End.
    return (new HttpExchange(HttpManager().get(request), limits))->GetTask();
}

Task<HttpResponse> http::Post(const QString& address, const Json& body,
                              const QString& bearerToken) {
    const QUrl url(address);
    if (!IsWebAddress(url)) return RefuseAddress();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // Passwords and tokens must not follow a redirection to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    if (!bearerToken.isEmpty()) {
        // Percent-encoding turns a line break in the token into %0A, so it cannot start another
        // header.
        request.setRawHeader("Authorization",
                             "Bearer " + bearerToken.toLatin1().toPercentEncoding());
    }
    return (new HttpExchange(HttpManager().post(request, json::DumpUtf8(body)), {}))->GetTask();
}

}  // namespace orvane
