#pragma once

#include <QTimer>
#include <QUrl>

#include "platform/engine/Loop.h"

namespace orvane {

/// Keeps the loop busy while a host owes an answer. A host that has once outlasted our patience is
/// not waited for again until it answers, so a hung server holds up neither quitting nor frames.
class InFlight {
public:
    explicit InFlight(const QUrl& host);

    /// Starts waiting, unless it waits already.
    void Begin();
    void End();
    /// The host has shown that it is alive.
    void Heard();

private:
    QString host_;
    QTimer patience_;
    Loop::BusyToken busy_;
};

}  // namespace orvane
