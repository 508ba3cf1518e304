#pragma once

#include <QImage>
#include <QRect>
#include <optional>

namespace orvane::test {

/// Where two pictures of one size differ by more than anti-aliasing does: the bounds of the
/// blocks that differ, with the farthest that a pixel there lies outside the colours near it in
/// the other picture (0 to 255).
struct PictureDifference {
    QRect where;
    double worst = 0;
};

/// Edges that one renderer smooths and the other does not, and glyphs drawn by another rasteriser,
/// take colours found near them in the other picture; a missing line, fill or corner, a wrong
/// colour or a faint box with a hard edge do not.
std::optional<PictureDifference> FindDifference(const QImage& first, const QImage& second);

/// The pixels of `region` in which the second picture departs from the first by more than a third
/// of the contrast around that pixel of the first: along a curve that one smooths and the other
/// draws in steps nearly all of them, along one that both smooth a few.
int CountSteps(const QImage& first, const QImage& second, const QRect& region);

/// The first picture, dimmed, with the blocks that differ painted red.
QImage MarkDifferences(const QImage& first, const QImage& second);

}  // namespace orvane::test
