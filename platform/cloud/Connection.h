#pragma once

#include "platform/cloud/CloudResult.h"
#include "platform/device/Alarm.h"
#include "platform/engine/Event.h"

namespace orvane {

class ServerSocket;

/// The lasting connection that the session, documents and push messages share. It comes back by
/// itself after every loss, and tells Network whether the server can be reached.
class Connection : public QObject {
public:
    /// Opens a socket unless there is one.
    void Dial();
    /// Gives up the present socket; the next one follows as after any loss.
    void Redial();

    /// Between two sockets, a request tries the server at once rather than wait for the next one.
    Task<CloudAnswer> Request(const char* operation, Json request = Json::object());
    /// For a request that concerns only the present socket, if there is one.
    void Tell(const char* operation, Json request);

    /// A socket is being opened and knows nothing yet: request again what must last.
    Event<> OnNewSocket;
    /// The server can be reached, for the first time or again.
    Event<> OnOpened;
    Event<const QString&, const Json&> OnEvent;

private:
    void Lost();

    std::shared_ptr<ServerSocket> socket_;
    Alarm retry_;
    int failures_ = 0;
};

/// Seconds to wait after so many failures in a row: doubling from `first` up to `longest`, and
/// spread so that devices which failed together do not come back together.
double BackOff(int failures, double first, double longest);

}  // namespace orvane
