#pragma once

#include <condition_variable>
#include <deque>
#include <list>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Tcp.h"

namespace orvane::test {

/// One device's way to the server, on which a test holds chat messages back or cuts the line.
/// Everything else passes at once, since a device's clock stands still while it waits for an
/// answer.
class FaultyLink {
public:
    explicit FaultyLink(const std::string& serverUrl);
    ~FaultyLink();

    std::string Url() const { return "http://" + port_.Address(); }

    /// From now on, keeps what the device sends to others, what it is sent, or both. Whatever is no
    /// longer to be kept is delivered, in order, before this returns.
    void Hold(bool outgoing, bool incoming);
    /// Closes every connection, losing what was kept, and refuses new ones until `Mend`.
    void Cut();
    /// The next request of that kind whose text holds `containing` reaches the server, and the
    /// line is cut as its answer comes back, which is lost.
    void LoseAnswerTo(const std::string& op, const std::string& containing);
    void Mend();

private:
    /// One direction of a connection.
    struct Stream {
        int from = -1;
        std::string unread, kept;
        bool hasUpgraded = false;
    };
    struct Connection {
        Stream up, down;
        /// Requests that were answered here, and that the server has yet to answer.
        std::set<long> owed;
    };

    void Run();
    void Accept();
    /// False when the connection has ended.
    bool Pass(Connection& connection, bool isUp);
    static void Close(Connection& connection);

    int serverPort_;
    ReservedPort port_;
    int listener_ = port_.Listen();
    std::mutex mutex_;
    std::condition_variable passed_;
    std::list<Connection> connections_;
    bool holdsOutgoing_ = false, holdsIncoming_ = false, isCut_ = false;
    std::string loseOp_, loseContaining_;
    /// The request whose answer is to be lost; 0 while none is.
    long losing_ = 0;
    std::thread thread_;
};

/// Opens a link of its own to the server for each of so many people, and gives their addresses.
std::vector<std::string> LinkEach(std::deque<FaultyLink>& links, const std::string& serverUrl,
                                  int people);

}  // namespace orvane::test
