#pragma once

#include "platform/device/Alarm.h"
#include "platform/engine/Event.h"

namespace orvane {

/// Sends named events to the server, a frame's worth at a time. While the server is away they
/// wait in memory, the newest thousand of them.
class Analytics : public QObject {
public:
    void LogEvent(const QString& name);

    Event<const QString&> OnLogged;

private:
    void SendAfter(double seconds);
    void Send();

    QStringList waiting_;
    Alarm next_;
    bool sending_ = false;
};

}  // namespace orvane
