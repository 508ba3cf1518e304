#include "tests/window/PictureDifference.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace orvane::test {
namespace {

constexpr int kBlock = 8;
// Glyphs and pictures may land this many pixels apart on the two renderers.
constexpr int kShift = 2;
constexpr double kTolerance = 16;

/// Sums of each channel over every rectangle from the origin, so that the mean colour of any block
/// costs four look-ups.
class ChannelSums {
public:
    explicit ChannelSums(const QImage& picture)
        : width_(picture.width() + 1), sums_(size_t(width_) * (picture.height() + 1)) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                const std::array<long, 3> pixel{qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
                for (int c = 0; c < 3; ++c) {
                    At(x + 1, y + 1)[c] =
                        pixel[c] + At(x, y + 1)[c] + At(x + 1, y)[c] - At(x, y)[c];
                }
            }
        }
    }

    /// The mean colour of the block `rect`, which lies inside the picture.
    std::array<double, 3> Mean(const QRect& rect) const {
        std::array<double, 3> mean{};
        const int left = rect.left(), top = rect.top(), right = rect.right() + 1,
                  bottom = rect.bottom() + 1;
        for (int c = 0; c < 3; ++c) {
            mean[c] = double(At(right, bottom)[c] - At(left, bottom)[c] - At(right, top)[c] +
                             At(left, top)[c]) /
                      (rect.width() * rect.height());
        }
        return mean;
    }

private:
    std::array<long, 3>& At(int x, int y) { return sums_[size_t(y) * width_ + x]; }
    const std::array<long, 3>& At(int x, int y) const { return sums_[size_t(y) * width_ + x]; }

    int width_;
    std::vector<std::array<long, 3>> sums_;
};

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

/// How far the block's mean colour is from that of the nearest block of the other picture that
/// lies at most `kShift` pixels away. Comparing means lets an edge be smoothed or not and a glyph
/// be a shade bolder; the shift lets it land a pixel lower.
template <typename Visit>
void ForEachDifferingBlock(const QImage& first, const QImage& second, Visit visit) {
    const ChannelSums a(first), b(second);
    const QRect bounds = first.rect();
    for (int y = 0; y < first.height(); y += kBlock) {
        for (int x = 0; x < first.width(); x += kBlock) {
            const QRect block = QRect(x, y, kBlock, kBlock) & bounds;
            const auto mean = a.Mean(block);
            double nearest = 255;
            for (int dy = -kShift; dy <= kShift; ++dy) {
                for (int dx = -kShift; dx <= kShift; ++dx) {
                    const QRect moved = block.translated(dx, dy);
                    if (bounds.contains(moved)) {
                        nearest = std::min(nearest, Distance(mean, b.Mean(moved)));
                    }
                }
            }
            if (nearest > kTolerance) visit(block, nearest);
        }
    }
}

}  // namespace

std::optional<PictureDifference> FindDifference(const QImage& first, const QImage& second) {
    if (first.size() != second.size()) return PictureDifference{first.rect() | second.rect(), 255};
    std::optional<PictureDifference> found;
    ForEachDifferingBlock(first, second, [&](QRect block, double difference) {
        if (!found) found.emplace(PictureDifference{block, difference});
        found->where |= block;
        found->worst = std::max(found->worst, difference);
    });
    return found;
}

QImage MarkDifferences(const QImage& first, const QImage& second) {
    QImage marked = first.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&marked);
    painter.fillRect(marked.rect(), QColor(0, 0, 0, 140));
    if (first.size() != second.size()) return marked;
    ForEachDifferingBlock(first, second, [&](QRect block, double) {
        painter.fillRect(block, QColor(255, 0, 0, 200));
    });
    return marked;
}

}  // namespace orvane::test
