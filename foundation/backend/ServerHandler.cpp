/*
 * Calls UpdateProfile when the app pauses or quits; during a data conflict, a pause does nothing
 * and quitting signs out instead.
 */
#include "foundation/backend/ServerHandler.h"

#include "platform/engine/Log.h"

namespace orvane {

Routine ServerHandler::CheckLogin() {
    Log::Info("Local Login");
    AWAIT(NextFrame());
}

void ServerHandler::OnApplicationPause(bool paused) {
    if (paused && !HasDataConflict()) UpdateProfile();
}

void ServerHandler::OnApplicationQuit() {
    if (HasDataConflict()) {
        SignOut({}, false);
    } else {
        UpdateProfile();
    }
}

quint64 ServerHandler::ToUnixTime(const QDateTime& date) {
    // The date's clock reading is taken as UTC whatever its own zone: 12:00 local time counts as
    // 12:00 UTC.
    return QDateTime(date.date(), date.time(), Qt::UTC).toMSecsSinceEpoch();
}

QDateTime ServerHandler::FromUnixTime(quint64 milliseconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::UTC);
}

}  // namespace orvane
