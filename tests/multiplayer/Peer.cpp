/*
 * Drives one chat user by hand over a socket, so that a test can speak to devices and look at what
 * they send. Requests go straight out through the socket, while incoming events wait until Heard
 * takes them and files them by sort. The other getters run Heard first and then read those files,
 * which grow over the peer's whole life.
 */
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

// Keeps the channel in room_ as it builds the request; Leave and Publish then act on the channel
// joined last.
Wire Peer::Join(const Wire& channel, int mostSubscribers) {
    return socket_.Call("chat.subscribe", {{"channel", room_ = channel},
                                           {"maxSubscribers", mostSubscribers}})["subscribers"];
}

void Peer::Leave() { socket_.Call("chat.unsubscribe", {{"channels", {room_}}}); }

void Peer::Publish(const Wire& message) {
    socket_.Call("chat.publish", {{"channel", room_}, {"message", message}});
}

void Peer::Tell(const Wire& user, const Wire& message) {
    socket_.Call("chat.private", {{"to", user}, {"message", message}});
}

void Peer::SetStatus(int status) { socket_.Call("chat.status", {{"status", status}}); }

Wire Peer::Heard(const std::string& type, const std::string& kind) {
    // Each event is a copy that may be changed, since looking up an absent key adds a null: an
    // event without a message then fails the is_object test below.
    for (Wire event : socket_.Events()) {
        Wire& message = event["message"];
        if (event["event"] == "chat.joined") arrivals_.push_back(event["user"]);
        if (event["event"] == "chat.status") statuses_[event["user"]].push_back(event["status"]);
        if (event["event"] == "chat.error" && std::ranges::count(busy_, event["user"]) == 0)
            busy_.push_back(event["user"]);
        if (!message.is_object() || event["sender"] == id_) continue;
        const std::string key = message["T"].dump() + message["W"].dump();
        // The newest data replaces the older, but senders pile up: after "G" "P" from a, then b,
        // this holds b's data and the senders are a, b.
        heard_[key] = message["D"];
        senders_[key].push_back(event["sender"]);
    }
    return heard_[Wire(type).dump() + Wire(kind).dump()];
}

void Peer::Follow(const Wire& users) { socket_.Call("chat.addFriends", {{"users", users}}); }

Wire Peer::StatusesOf(const std::string& user) {
    Heard("", "");
    return statuses_.value(user, Wire::array());
}

Wire Peer::BusyRecipients() {
    Heard("", "");
    return busy_;
}

Wire Peer::Arrivals() {
    Heard("", "");
    return arrivals_;
}

Wire Peer::Senders(const std::string& type, const std::string& kind) {
    Heard(type, kind);
    return senders_[Wire(type).dump() + Wire(kind).dump()];
}

Wire Envelope(const std::string& type, const std::string& kind, const Wire& data) {
    return {{"T", type}, {"W", kind}, {"D", data}};
}

}  // namespace orvane::test

namespace orvane::test {

std::string ChatIdOf(const std::string& secret) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(secret), QCryptographicHash::Sha256);
    // 32 hex digits are the first 16 of the hash's 32 bytes.
    return hash.toHex().left(32).toStdString();
}

std::string ChatIdOf(const Device& guest) {
    std::string secret;
    // Reading stops at whitespace, so a newline at the file's end stays out of the hash.
    std::ifstream(guest.DataDir().Path() / "device-secret") >> secret;
    return ChatIdOf(secret);
}

}  // namespace orvane::test
