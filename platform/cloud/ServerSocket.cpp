/*
 * Carries numbered requests and their answers over one WebSocket, along with the server's events.
 * Request files each promise under its id and sends the message, or holds it until Connected;
 * Receive finds the promise again by the id in the answer. Watch looks once a frame for a server
 * gone silent. Every way to fail leads to End, which runs once and fails what is still open.
 * Results go out through posted steps, so no caller is called back from within its own call.
 */
#include "platform/cloud/ServerSocket.h"

#include <QWebSocket>

#include "platform/device/Network.h"

namespace orvane {
namespace {

constexpr double kHeartbeatSeconds = 2, kAnswerTimeoutSeconds = 8;
// In bytes: 262,144 for a request, which may be exactly that long, and 1,048,576 for an answer.
constexpr qsizetype kLargestRequest = 256 << 10, kLargestAnswer = 1 << 20;

QUrl SocketAddress() {
    QUrl url(Network::ServerAddress("/v1/socket"));
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    return url;
}

}  // namespace

ServerSocket::ServerSocket() : socket_(std::make_unique<QWebSocket>()), inFlight_(SocketAddress()) {
    socket_->setMaxAllowedIncomingMessageSize(kLargestAnswer);
    socket_->setMaxAllowedIncomingFrameSize(kLargestAnswer);
    connect(socket_.get(), &QWebSocket::connected, this, &ServerSocket::Connected);
    connect(socket_.get(), &QWebSocket::textMessageReceived, this, &ServerSocket::Receive);
    connect(socket_.get(), &QWebSocket::stateChanged, this, [this](auto state) {
        if (state == QAbstractSocket::UnconnectedState) End();
    });
    connect(socket_.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &ServerSocket::End);
    Loop::OnSettle.Subscribe(this, [this] {
        if (open_ && !closing_) Request("ping");
    });
}

// socket_ is declared first and so destroyed last; a signal from it by then would reach handlers
// whose other members are gone.
ServerSocket::~ServerSocket() { socket_->disconnect(this); }

std::shared_ptr<ServerSocket> ServerSocket::Open() {
    const std::shared_ptr<ServerSocket> opening(new ServerSocket);
    // With a request open from the start, a handshake that hangs times out like any answer.
    opening->Request("ping");
    opening->socket_->open(SocketAddress());
    // Only possible once a shared_ptr owns the object, since Later calls shared_from_this.
    opening->Watch();
    return opening;
}

Task<CloudAnswer> ServerSocket::Request(const char* operation, Json request) {
    // Ids only rise, so the first entry of requests_ is always the oldest open request.
    request["id"] = ++lastId_;
    request["op"] = operation;
    const QByteArray message = json::DumpUtf8(request);
    const Promise<CloudAnswer> promise;
    // The server would close the socket on an oversized message, and fail the others with it.
    if (ended_ || closing_ || message.size() > kLargestRequest) {
        const QString error = ended_ || closing_ ? cloud_error::kUnavailable : "too_large";
        Loop::Post([promise, error] { promise.Resolve({{error}}); });
        return promise.GetTask();
    }
    requests_.emplace(lastId_, OpenRequest{promise, Time::Real()});
    inFlight_.Begin();
    if (open_) {
        socket_->sendTextMessage(QString::fromUtf8(message));
    } else {
        unsent_.append(message);
    }
    return promise.GetTask();
}

void ServerSocket::Close() {
    if (std::exchange(closing_, true) || ended_) return;
    if (!open_) return End();
    inFlight_.Begin();
    // With requests still open, Receive closes the socket after the last answer instead.
    if (requests_.empty()) socket_->close();
}

void ServerSocket::Connected() {
    open_ = true;
    inFlight_.Heard();
    // Sent in the order of the requests, and before OnOpened is raised, so what its listeners
    // request comes after.
    for (const QByteArray& message : std::exchange(unsent_, {})) {
        socket_->sendTextMessage(QString::fromUtf8(message));
    }
    Later([](ServerSocket& self) { self.OnOpened(); });
}

void ServerSocket::Receive(const QString& text) {
    inFlight_.Heard();
    const Json message = json::Parse(text).value_or(Json());
    if (const auto event = json::AsText(json::Field(message, "event"))) {
        return Later([name = *event, message](ServerSocket& self) { self.OnEvent(name, message); });
    }
    // Taking the entry out means a repeated or unknown id finds nothing and is ignored.
    const auto request = requests_.extract(JsonReader(message).Int64("id"));
    if (!request) return;
    lastAnswerAt_ = Time::Real();
    const bool ok = JsonReader(message).Bool("ok");
    // Posted like the events, which keeps answers and events in the order of their arrival.
    Loop::Post(
        [promise = request.mapped().promise,
         answer = ok ? CloudAnswer{{}, message} : FailureIn(message)] { promise.Resolve(answer); });
    if (!requests_.empty()) return;
    if (closing_) {
        socket_->close();
    } else {
        inFlight_.End();
    }
}

/// Runs once a frame until the socket has ended; the posted step is what keeps the socket alive.
void ServerSocket::Watch() {
    if (ended_) return;
    const double now = Time::Real();
    if (requests_.empty() && !closing_ && now - lastAnswerAt_ > kHeartbeatSeconds) Request("ping");
    // The oldest request sets the limit, so newer ones cannot hide that it goes unanswered. An
    // idle socket pings after 2 seconds and ends when that ping is 8 seconds old, about 10 after
    // the last answer. While closing no ping is sent, so a close that hangs is timed from the last
    // answer.
    const double since = requests_.empty() ? lastAnswerAt_ : requests_.begin()->second.sentAt;
    if (now - since > kAnswerTimeoutSeconds) return End();
    Later(&ServerSocket::Watch);
}

void ServerSocket::End() {
    if (std::exchange(ended_, true)) return;
    // Keeps the abort below from signalling back into this object.
    socket_->disconnect(this);
    inFlight_.End();
    Later([requests = std::exchange(requests_, {})](ServerSocket& self) {
        self.socket_->abort();
        // By raising this first, the connection has dropped this socket when the requests fail,
        // and a caller that tries again at once gets a new one.
        self.OnEnded();
        for (const auto& [id, request] : requests) {
            request.promise.Resolve({{cloud_error::kUnavailable}});
        }
    });
}

void ServerSocket::Later(std::function<void(ServerSocket&)> step) {
    // The posted step owns a reference, so the socket outlives its holder's until the step has
    // run.
    Loop::Post([self = shared_from_this(), step = std::move(step)] { step(*self); });
}

}  // namespace orvane
