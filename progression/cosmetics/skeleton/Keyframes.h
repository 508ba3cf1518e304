#pragma once

#include <QList>

namespace orvane {

/// Values spread evenly over a loop; after the last the first comes again.
class Keyframes {
public:
    explicit Keyframes(QList<double> values) : values_(std::move(values)) {}

    /// The value at a phase from 0 up to 1. The curve is smooth and never overshoots a key, so two
    /// equal keys hold still and a run of even steps moves evenly.
    double At(double phase) const;

private:
    double Key(qsizetype index) const { return values_[(index + values_.size()) % values_.size()]; }
    double Slope(qsizetype index) const;

    QList<double> values_;
};

}  // namespace orvane
