#pragma once

#include "foundation/prefs/AppPrefs.h"
#include "platform/device/DiskQueue.h"

namespace orvane {

/// Writes the preference file behind the wallet's back, which only tests may do.
class PrefsFileWriter {
public:
    /// Waits for the write: false when it failed.
    static bool Flush() {
        const bool queued = AppPrefs::Flush();
        DiskQueue::Settle();
        const auto outcome = DiskQueue::TakeOutcome();
        return queued && (!outcome || outcome->ok);
    }
};

}  // namespace orvane
