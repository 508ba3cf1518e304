/*
 * Gives chat states and debug levels their names as text.
 */
#include "platform/cloud/ChatListener.h"

namespace orvane {

QString ToString(ChatState state) {
    // Must keep the order of ChatState, whose values index it.
    constexpr const char* kNames[] = {"Uninitialized", "Connecting", "Connected", "Disconnecting",
                                      "Disconnected"};
    return kNames[static_cast<int>(state)];
}

QString ToString(ChatDebugLevel level) {
    return level == ChatDebugLevel::Error ? "ERROR" : "WARNING";
}

}  // namespace orvane
