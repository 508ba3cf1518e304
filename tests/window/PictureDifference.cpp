#include "tests/window/PictureDifference.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orvane::test {
namespace {

// Glyphs and pictures may land this many pixels apart on the two renderers.
constexpr int kShift = 2;
// How far, in one channel of 255, a pixel may lie outside the colours around it in the other
// picture before it counts as different: this much, and three quarters of the spread of those
// colours. Where the other picture is flat, a box a few shades lighter stands out; where it has
// sharp detail, such as a colour emoji that one renderer scales more crisply, the same detail a
// shade bolder does not.
constexpr int kTolerance = 6;
// A block differs when this many of its pixels do: the sharper of two renderings of one picture
// moves a pixel here and there, a lost line or box a whole run of them.
constexpr int kBlock = 8;
constexpr int kLeastInBlock = 16;

/// One channel of a picture, a byte a pixel.
struct Plane {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;

    std::uint8_t At(int x, int y) const {
        return values[size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
    }
};

using Planes = std::array<Plane, 3>;

Planes Split(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Planes planes;
    for (Plane& plane : planes) {
        plane = {rgb.width(), rgb.height(),
                 std::vector<std::uint8_t>(size_t(rgb.width()) * rgb.height())};
    }
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const size_t at = size_t(y) * rgb.width() + x;
            planes[0].values[at] = qRed(line[x]);
            planes[1].values[at] = qGreen(line[x]);
            planes[2].values[at] = qBlue(line[x]);
        }
    }
    return planes;
}

/// Each value replaced by `combine` of the values up to `reach` away along x, then along y.
template <typename Combine>
Plane Sweep(const Plane& plane, int reach, Combine combine) {
    Plane across = plane, result = plane;
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            across.values[size_t(y) * plane.width + x] =
                combine([&](int d) { return plane.At(x + d, y); }, reach);
        }
    }
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) {
            result.values[size_t(y) * plane.width + x] =
                combine([&](int d) { return across.At(x, y + d); }, reach);
        }
    }
    return result;
}

std::uint8_t Mean(auto value, int reach) {
    int sum = 0;
    for (int d = -reach; d <= reach; ++d) sum += value(d);
    const int count = 2 * reach + 1;
    return std::uint8_t((sum + count / 2) / count);
}
std::uint8_t Least(auto value, int reach) {
    std::uint8_t least = 255;
    for (int d = -reach; d <= reach; ++d) least = std::min(least, value(d));
    return least;
}
std::uint8_t Most(auto value, int reach) {
    std::uint8_t most = 0;
    for (int d = -reach; d <= reach; ++d) most = std::max(most, value(d));
    return most;
}

/// A picture smoothed over 3 by 3 pixels, which evens out an edge or a thin line drawn sharper on
/// one renderer, with the darkest and lightest of it within `kShift` of each pixel.
struct Surroundings {
    explicit Surroundings(const QImage& picture) {
        const Planes planes = Split(picture);
        for (int c = 0; c < 3; ++c) {
            smooth[c] = Sweep(planes[c], 1, [](auto v, int r) { return Mean(v, r); });
            least[c] = Sweep(smooth[c], kShift, [](auto v, int r) { return Least(v, r); });
            most[c] = Sweep(smooth[c], kShift, [](auto v, int r) { return Most(v, r); });
        }
    }

    Planes smooth, least, most;
};

/// How far `value` lies outside the colours around it in one channel of the other picture,
/// beyond three quarters of their spread.
int Outside(int value, const Surroundings& other, int channel, size_t at) {
    const int least = other.least[channel].values[at], most = other.most[channel].values[at];
    return std::max(value - most, least - value) - 3 * (most - least) / 4;
}

/// How far each pixel's colour lies outside the colours that the other picture has near it, in
/// the worst channel and in either direction. An edge smoothed on one renderer and hard on the
/// other takes colours between those on its two sides, and so lies inside; so does a glyph that
/// lands a pixel or two apart. A line or a box that one of them leaves out does not, however
/// thin or faint it is, as long as it stands out from what is around it.
std::vector<int> Excess(const QImage& first, const QImage& second) {
    const Surroundings a(first), b(second);
    std::vector<int> excess(a.smooth[0].values.size(), 0);
    for (int c = 0; c < 3; ++c) {
        for (size_t at = 0; at < excess.size(); ++at) {
            excess[at] = std::max({excess[at], Outside(a.smooth[c].values[at], b, c, at),
                                   Outside(b.smooth[c].values[at], a, c, at)});
        }
    }
    return excess;
}

/// Each block of `kBlock` pixels in which enough pixels differ, with the largest excess in it.
template <typename Visit>
void ForEachDifferingBlock(const QImage& first, const QImage& second, Visit visit) {
    const std::vector<int> excess = Excess(first, second);
    const int width = first.width(), height = first.height();
    for (int top = 0; top < height; top += kBlock) {
        for (int left = 0; left < width; left += kBlock) {
            const QRect block = QRect(left, top, kBlock, kBlock) & first.rect();
            int count = 0, worst = 0;
            for (int y = block.top(); y <= block.bottom(); ++y) {
                for (int x = block.left(); x <= block.right(); ++x) {
                    const int e = excess[size_t(y) * width + x];
                    if (e > kTolerance) ++count;
                    worst = std::max(worst, e);
                }
            }
            if (count >= kLeastInBlock) visit(block, worst);
        }
    }
}

}  // namespace

std::optional<PictureDifference> FindDifference(const QImage& first, const QImage& second) {
    if (first.size() != second.size()) return PictureDifference{first.rect() | second.rect(), 255};
    std::optional<PictureDifference> found;
    ForEachDifferingBlock(first, second, [&](QRect block, int difference) {
        if (!found) found.emplace(PictureDifference{block, double(difference)});
        found->where |= block;
        found->worst = std::max(found->worst, double(difference));
    });
    return found;
}

int CountSteps(const QImage& first, const QImage& second, const QRect& region) {
    // Four samples a pixel, as a graphics card smooths, land within an eighth of the contrast of
    // an exact coverage; a step lands anywhere up to half of it. Below this, nobody sees it.
    constexpr int kLeastStep = 4;
    const Planes a = Split(first), b = Split(second);
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            bool isStep = false;
            for (int c = 0; c < 3; ++c) {
                std::uint8_t least = 255, most = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        least = std::min(least, a[c].At(x + dx, y + dy));
                        most = std::max(most, a[c].At(x + dx, y + dy));
                    }
                }
                const int apart = std::abs(a[c].At(x, y) - b[c].At(x, y));
                isStep |= apart > kLeastStep && 3 * apart > most - least;
            }
            count += isStep;
        }
    }
    return count;
}

QImage MarkDifferences(const QImage& first, const QImage& second) {
    QImage marked = first.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&marked);
    painter.fillRect(marked.rect(), QColor(0, 0, 0, 140));
    if (first.size() != second.size()) return marked;
    ForEachDifferingBlock(
        first, second, [&](QRect block, int) { painter.fillRect(block, QColor(255, 0, 0, 200)); });
    return marked;
}

}  // namespace orvane::test
