#include "progression/cosmetics/skeleton/Keyframes.h"

namespace orvane {

double Keyframes::At(double phase) const {
    const double position = phase * static_cast<double>(values_.size());
    const auto index = static_cast<qsizetype>(position);
    const double t = position - static_cast<double>(index);
    const double rise = Key(index + 1) - Key(index);
    return Key(index) + rise * t * t * (3 - 2 * t) +
           t * (1 - t) * (Slope(index) * (1 - t) - Slope(index + 1) * t);
}

/// The harmonic mean of the steps on both sides, and level where the curve turns.
double Keyframes::Slope(qsizetype index) const {
    const double before = Key(index) - Key(index - 1);
    const double after = Key(index + 1) - Key(index);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace orvane
