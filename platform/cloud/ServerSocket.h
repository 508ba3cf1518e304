#pragma once

#include <QByteArrayList>
#include <map>

#include "platform/cloud/CloudResult.h"
#include "platform/device/InFlight.h"
#include "platform/engine/Event.h"

class QWebSocket;

namespace orvane {

/// One WebSocket to the server, from its opening to its end. Answers and events reach the game at
/// the start of a frame, in the order in which they came. A server that stops answering ends it.
class ServerSocket : public QObject, public std::enable_shared_from_this<ServerSocket> {
public:
    /// The socket keeps itself alive until it has ended.
    static std::shared_ptr<ServerSocket> Open();
    ~ServerSocket() override;

    /// May be called before the socket is open. Fails when the socket ends without its answer.
    Task<CloudAnswer> Request(const char* operation, Json request = Json::object());
    /// Ends the socket once all that was requested is answered.
    void Close();

    Event<> OnOpened;
    /// The event's name and its whole message.
    Event<const QString&, const Json&> OnEvent;
    /// Raised once, before the open requests fail.
    Event<> OnEnded;

private:
    struct OpenRequest {
        Promise<CloudAnswer> promise;
        double sentAt;
    };

    ServerSocket();
    void Connected();
    void Receive(const QString& text);
    void Watch();
    void End();
    void Later(std::function<void(ServerSocket&)> step);

    std::unique_ptr<QWebSocket> socket_;
    InFlight inFlight_;
    std::map<qint64, OpenRequest> requests_;
    QByteArrayList unsent_;
    qint64 lastId_ = 0;
    double lastAnswerAt_ = 0;
    bool open_ = false, closing_ = false, ended_ = false;
};

}  // namespace orvane
