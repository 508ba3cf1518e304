#pragma once

#include <atomic>
#include <cstdint>

namespace orvane {

/// Which of the two times a wait or a tween follows.
enum class Clock { Game, Real };

/// The time as the game sees it, in seconds. It moves only between frames.
class Time {
public:
    /// Speed of game time: 0 while the match is paused.
    static inline double Scale = 1;

    static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? game_ : real_; }
    /// Real time since start-up, whatever the scale.
    static double Real() { return real_; }
    /// Game time that this frame covers.
    static double Delta() { return delta_; }
    static double RealDelta() { return realDelta_; }
    static std::int64_t Frame() { return frame_; }

    /// The device's own calendar clock, in milliseconds since 1970 UTC. Its owner can set it, so
    /// nothing of value may depend on it.
    static std::int64_t DeviceMillis() { return CalendarMillis() + deviceShift_; }
    static void ShiftDeviceClock(std::int64_t millis) { deviceShift_ += millis; }

    /// The date before the owner moves it: the machine's, or, once pinned, one that starts there
    /// and then moves with real time, only between frames. The game's own server takes its date
    /// from it too. Safe on any thread.
    static std::int64_t CalendarMillis();
    /// For a test device, so that two devices told the same see the same date at every frame.
    static void PinCalendar(std::int64_t millis);

private:
    friend class Loop;
    static void Advance(double realSeconds);

    static inline double game_ = 0, real_ = 0, delta_ = 0, realDelta_ = 0;
    static inline std::int64_t frame_ = 0, deviceShift_ = 0, pinnedAt_ = 0;
    static inline std::atomic<bool> isPinned_ = false;
    static inline std::atomic<std::int64_t> pinnedCalendar_ = 0;
};

}  // namespace orvane
