/*
 * Checks how downloads, server requests and picture decoding treat bad input. A tiny local server
 * plays the other side: it sends fixed bytes whatever it is asked, or accepts the connection and
 * says nothing. The first test feeds the client one prepared answer after another, the second
 * measures how waiting ends, and the last needs no server at all.
 */
#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/device/Http.h"
#include "platform/device/Network.h"
#include "platform/device/Pictures.h"
#include "tests/fixtures/CloudTest.h"

namespace orvane::test {
namespace {

/// Answers every request with the same bytes and hangs up; without any it stays silent.
class CannedHost : public QTcpServer {
public:
    explicit CannedHost(const QByteArray& answer = {}) {
        // No port is given, so the system picks a free one, and Address() has to ask for it.
        listen(QHostAddress::LocalHost);
        if (answer.isEmpty()) return;
        connect(this, &QTcpServer::newConnection, [this, answer] {
            QTcpSocket* socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, [socket, answer] {
                socket->write(answer);
                // Closes only after the bytes written above have been sent.
                socket->disconnectFromHost();
            });
        });
    }
    QString Address() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }
};

using HttpClient = CloudTest;

TEST_F(HttpClient, GivesOnlyWholeAnswersWithinTheLimit) {
    // Status 0 stands for an answer that was not received whole: 9 bytes where 50 were promised,
    // 5000 over the limit of 1000, a redirect to a local file or round in a circle, or no HTTP.
    // The 404 is whole, so it keeps its status, but it is not Ok.
    const struct {
        QByteArray answer;
        int status;
        bool ok;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 200, true},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", 404, false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short", 0, false},
        {"HTTP/1.1 200 OK\r\n\r\n" + QByteArray(5000, 'x'), 0, false},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", 0,
         false},
        {"HTTP/1.1 302 Found\r\nLocation: /\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", 0,
         false},
        {"not HTTP at all\r\n\r\n", 0, false},
    };
    for (const auto& [answer, status, ok] : cases) {
        // Cut to 60 bytes so that the 5000-byte answer does not flood the report.
        SCOPED_TRACE(answer.left(60).toStdString());
        const CannedHost host(answer);
        const HttpResponse response = Await(http::Get(host.Address(), {.bytes = 1000}));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.Ok(), ok);
    }
    for (const char* address : {"file:///etc/passwd", "qrc:/Catalogues/Ads.json", "", "http://"}) {
        EXPECT_FALSE(Await(http::Get(address)).Ok()) << address;
    }
}

TEST_F(HttpClient, CallsToAServerThatHangsEndInFailure) {
    const CannedHost silent;
    Network::SetServer(silent.Address());
    // Both calls start before either is awaited, so their waiting times overlap.
    const auto download = http::Get(silent.Address());
    const auto request = ServerSocket::Open()->Request("ping");
    EXPECT_EQ(Await(request).error, "unavailable");
    EXPECT_EQ(Await(download).error, "the server did not answer within 15 s");

    // It has had its chance, so no frame waits for it again.
    http::Get(silent.Address());
    Loop::WaitWhileBusy(1000);
    EXPECT_FALSE(Loop::IsBusy());
}

TEST_F(HttpClient, DecodesOnlyRasterPicturesOfASaneSize) {
    const auto png = [](int width) {
        // One row at one bit a pixel keeps even the 5000-wide picture small in bytes, so it is its
        // width that gets it refused.
        QImage image(width, 1, QImage::Format_Mono);
        image.fill(0);
        QBuffer buffer;
        image.save(&buffer, "PNG");
        return buffer.data();
    };
    EXPECT_EQ(pictures::Decode(png(64)).width(), 64);
    EXPECT_TRUE(pictures::Decode(png(5000)).isNull());
    // Well formed and only 9 by 9, so it is refused for being a vector picture.
    EXPECT_TRUE(
        pictures::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)")
            .isNull());
}

}  // namespace
}  // namespace orvane::test
