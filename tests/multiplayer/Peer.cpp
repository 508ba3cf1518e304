#include "tests/multiplayer/Peer.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <fstream>

namespace orvane::test {

Peer::Peer(const std::string& url, const std::string& secret)
    : socket_(url), id_(ChatIdOf(secret)) {
    const Wire answer =
        socket_.Call("chat.connect", {{"appId", "5d0c7a1e-93b4-4f28-8a6e-c21f07b9e4d3"},
                                      {"appVersion", "1.0.5"},
                                      {"region", "EU"},
                                      {"userId", id_},
                                      {"deviceSecret", secret}});
    EXPECT_EQ(answer["ok"], true) << answer;
}

Wire Peer::Join(const Wire& channel) {
    return socket_.Call("chat.subscribe", {{"channel", room_ = channel}})["subscribers"];
}

void Peer::Publish(const Wire& message) {
    socket_.Call("chat.publish", {{"channel", room_}, {"message", message}});
}

void Peer::Tell(const Wire& user, const Wire& message) {
    socket_.Call("chat.private", {{"to", user}, {"message", message}});
}

Wire Peer::Heard(const std::string& type, const std::string& kind) {
    for (Wire event : socket_.Events()) {
        Wire& message = event["message"];
        if (message.is_object() && event["sender"] != id_)
            heard_[message["T"].dump() + message["W"].dump()] = message["D"];
    }
    return heard_[Wire(type).dump() + Wire(kind).dump()];
}

Wire Envelope(const std::string& type, const std::string& kind, const Wire& data) {
    return {{"T", type}, {"W", kind}, {"D", data}};
}

}  // namespace orvane::test

namespace orvane::test {

std::string ChatIdOf(const std::string& secret) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(secret), QCryptographicHash::Sha256);
    return hash.toHex().left(32).toStdString();
}

std::string ChatIdOf(const Device& guest) {
    std::string secret;
    std::ifstream(guest.DataDir().Path() / "device-secret") >> secret;
    return ChatIdOf(secret);
}

}  // namespace orvane::test
