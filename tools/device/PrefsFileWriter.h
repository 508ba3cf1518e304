#pragma once

#include "foundation/prefs/AppPrefs.h"

namespace orvane {

/// Writes the preference file behind the wallet's back, which only tests may do.
class PrefsFileWriter {
public:
    static bool Flush() { return AppPrefs::Flush(); }
};

}  // namespace orvane
