#pragma once

#include <QMap>
#include <QString>

namespace orvane {

/// A host's description of its room, as a listening device heard it.
struct NetworkBroadcastResult {
    QString serverAddress;
    /// JSON: the host's short profile with "I", their user id, and "T", the room type.
    QString broadcastData;
    /// In real seconds since start-up.
    double receivedTime = 0;
};

/// The latest broadcast from each address.
using HeardBroadcasts = QMap<QString, NetworkBroadcastResult>;

}  // namespace orvane
