#pragma once

#include "tests/support/Device.h"
#include "tests/support/WireClient.h"

namespace orvane::test {

using Wire = wire::Json;

/// A hand-made client of the chat service, which says what a test tells it to. Its id is the
/// hash of its secret, as a device's is.
class Peer {
public:
    Peer(const std::string& url, const std::string& secret);

    const std::string& Id() const { return id_; }
    /// Who is there. A limit counts only when this makes the channel.
    Wire Join(const Wire& channel, int mostSubscribers = 0);
    void Leave();
    void Publish(const Wire& message);
    void Tell(const Wire& user, const Wire& message);
    /// What those who follow this client hear of its presence: 2 is online.
    void SetStatus(int status);
    /// The data of the latest such envelope from somebody else; null when none came.
    Wire Heard(const std::string& type, const std::string& kind);
    /// Has the service tell this client of these users' presence.
    void Follow(const Wire& users);
    /// The presence statuses of a followed user, in the order heard.
    Wire StatusesOf(const std::string& user);
    /// Who did not get this client's messages because they had too much unread, once for each.
    Wire BusyRecipients();
    /// Who came into the room after this client, in order.
    Wire Arrivals();
    /// Who sent such envelopes so far, in order, once for each.
    Wire Senders(const std::string& type, const std::string& kind);

private:
    wire::Socket socket_;
    std::string id_;
    Wire room_, heard_, senders_, statuses_, arrivals_ = Wire::array(), busy_ = Wire::array();
};

Wire Envelope(const std::string& type, const std::string& kind, const Wire& data);

/// The chat id that a device or a hand-made client proves with this secret.
std::string ChatIdOf(const std::string& secret);
/// The id under which others reach a player who has no account.
std::string ChatIdOf(const Device& guest);

}  // namespace orvane::test
