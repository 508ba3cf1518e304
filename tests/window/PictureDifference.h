#pragma once

#include <QImage>
#include <QRect>
#include <optional>

namespace orvane::test {

/// Where two pictures of one size differ by more than anti-aliasing does: the bounds of the
/// blocks whose mean difference passes the tolerance, with the largest such mean (0 to 255).
struct PictureDifference {
    QRect where;
    double worst = 0;
};

/// Edges that one renderer smooths and the other does not, and glyphs drawn by another rasteriser,
/// shift a block's mean by little; a missing fill, a wrong colour or a lost corner by much.
std::optional<PictureDifference> FindDifference(const QImage& first, const QImage& second);

/// The first picture, dimmed, with the blocks that differ painted red.
QImage MarkDifferences(const QImage& first, const QImage& second);

}  // namespace orvane::test
