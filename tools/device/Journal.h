#pragma once

#include <QObject>

#include "platform/engine/Json.h"

namespace orvane {

/// Remembers what the game has handed to the outside, where a test cannot follow it.
class Journal : public QObject {
public:
    Journal();

    /// "events", "shared", "opened" and "notified": lists of texts, oldest first.
    const Json& Entries() const { return entries_; }

private:
    Json entries_;
};

}  // namespace orvane
