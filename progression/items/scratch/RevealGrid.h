#pragma once

#include <QSize>
#include <vector>

namespace Quellin {

/// Measures how much of an area the pointer has passed over, in cells that count once each.
class RevealGrid {
public:
    explicit RevealGrid(QSize size = {0, 0})
        : size_(size), marked_(static_cast<size_t>(size.width() * size.height())) {}

    QSize Size() const { return size_; }
    double Percentage() const { return count_ * 100.0 / static_cast<double>(marked_.size()); }

    /// False for a cell that is marked already or lies outside the grid.
    bool Mark(int column, int row) {
        if (column < 0 || column >= size_.width() || row < 0 || row >= size_.height()) return false;
        auto cell = marked_[static_cast<size_t>(column + row * size_.width())];
        if (cell) return false;
        cell = true;
        ++count_;
        return true;
    }

private:
    QSize size_;
    std::vector<bool> marked_;
    int count_ = 0;
};

}  // namespace Quellin
