#pragma once

namespace orvane {

/// Whether another app plays music, which a desktop gives no way to find out.
class AudioChecker {
public:
    static bool IsMusicPlaying() { return false; }
};

}  // namespace orvane
