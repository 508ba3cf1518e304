#pragma once

#include <cstdint>

namespace orvane {

/// The seeded generator that all devices of a match share. They draw the same numbers only if they
/// make the same calls in the same order, so nothing but the match's rules may draw from it.
class PseudoRandom {
public:
    /// The whole state; it starts from the device's tick counter.
    static std::int32_t Seed;

    /// One step; the new state, which is never negative.
    static int Value();
    /// One step; a number from `aMin` to `aMax` - 1.
    static int Range(int aMin, int aMax) { return Range(aMin, aMax, Value()); }
    /// The same mapping of a given number, without a step.
    static int Range(int aMin, int aMax, int seed) {
        return aMax > aMin ? aMin + seed % (aMax - aMin) : aMin;
    }
};

}  // namespace orvane
