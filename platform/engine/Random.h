#pragma once

#include <algorithm>
#include <random>

namespace orvane {

/// The device's own random numbers, for every choice that other devices need not repeat.
class Random {
public:
    static void Seed(unsigned seed) { engine_.seed(seed); }

    /// From 0 up to, but not including, 1.
    static double Value() { return std::uniform_real_distribution<double>()(engine_); }
    /// From `min` up to, but not including, `max`; `min` for an empty range.
    static int Range(int min, int max) {
        return max > min ? std::uniform_int_distribution<int>(min, max - 1)(engine_) : min;
    }
    static double Range(double min, double max) { return min + (max - min) * Value(); }

    /// One entry of a list that is not empty.
    template <class List>
    static auto Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    static void Shuffle(List& list) {
        std::shuffle(list.begin(), list.end(), engine_);
    }

private:
    static inline std::mt19937 engine_{std::random_device{}()};
};

}  // namespace orvane
