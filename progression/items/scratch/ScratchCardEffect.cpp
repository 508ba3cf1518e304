/*
 * Wears a coating away under the pointer and reports how much of the card and of the prize area
 * has been uncovered. A press or drag becomes stamps in Touch, which turns item points into 0 to 1
 * coordinates with y upwards; ScratchAt then marks the two grids and lowers the coating's alpha.
 * LateUpdate hands a changed texture to the image once, however many stamps came before it. Touch
 * scratches nothing until a prize is set, nor after Dissolve has dropped it.
 */
#include "progression/items/scratch/ScratchCardEffect.h"

#include <QLineF>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Tween.h"

namespace Quellin {
namespace {

constexpr int kUnitsPerTexel = 3;
constexpr double kPrizeAreaScale = 1.2;
/// Canvas units between two stamps of one stroke.
constexpr double kStampSpacing = 14;
constexpr double kDissolveSeconds = 0.3;

/// A half goes to the even number.
int Nearest(double value) { return static_cast<int>(std::lrint(value)); }

}  // namespace

void ScratchCardEffect::SetRewardTransform(QQuickItem* reward) {
    rewardTransform = reward;
    // Before Start there is no texture and this does nothing; Start then calls it again, so the
    // prize may be set earlier or later.
    InitRelealRewardArea();
}

void ScratchCardEffect::ScratchAt(double nx, double ny) {
    RevealAreaAt(nx, ny);
    const QPoint corner(Nearest(nx * textureColors.width() - brushColors.width() * 0.5),
                        Nearest(ny * textureColors.height() - brushColors.height() * 0.5));
    // A stamp over the edge is clipped, so the loops stay inside both images.
    const QRect footprint = QRect(corner, brushColors.size()) & textureColors.rect();
    for (int y = footprint.top(); y <= footprint.bottom(); ++y) {
        uchar* coating = textureColors.scanLine(y);
        const uchar* bristles = brushColors.constScanLine(y - corner.y());
        for (int x = footprint.left(); x <= footprint.right(); ++x) {
            // The brush's alpha is what it removes, and the lower value wins: 200 leaves 55, and a
            // later 100, which would leave 155, changes nothing.
            const auto left = static_cast<uchar>(255 - bristles[x - corner.x()]);
            textureChanged_ = textureChanged_ || left < coating[x];
            coating[x] = std::min(coating[x], left);
        }
    }
}

void ScratchCardEffect::Dissolve() {
    interactable = false;
    rewardTransform = nullptr;
    StartRoutine(orvane::FadeTo(image, 0, {kDissolveSeconds}));
}

void ScratchCardEffect::Start() {
    // Both grids are sized from the images that this creates, so it runs first.
    InitMain();
    InitRevealMainArea();
    InitRelealRewardArea();
}

void ScratchCardEffect::LateUpdate() {
    if (!std::exchange(textureChanged_, false)) return;
    image->SetTexture(textureColors);
    tip = lastPoint_;
}

void ScratchCardEffect::OnPointerDown(QPointF point) { Touch(point); }

void ScratchCardEffect::OnPointerDrag(QPointF point) {
    // A quick stroke moves further between two reports than the brush is wide.
    const QLineF stroke(lastPoint_, point);
    // A stroke of 35 units gives 3 stamps, at a third, two thirds and the end; one of no length
    // gives none.
    const int stamps = qCeil(stroke.length() / kStampSpacing);
    for (int i = 1; i <= stamps; ++i) Touch(stroke.pointAt(static_cast<double>(i) / stamps));
}

void ScratchCardEffect::InitMain() {
    brushColors = QImage(":" + brush->path()).convertToFormat(QImage::Format_Alpha8);
    textureColors = QImage(Nearest(width()) / kUnitsPerTexel, Nearest(height()) / kUnitsPerTexel,
                           QImage::Format_Alpha8);
    textureColors.fill(255);
    image->SetTexture(textureColors);
}

void ScratchCardEffect::InitRevealMainArea() {
    // One cell is about as large as the brush: a 120 by 80 texture and a 20 by 20 brush give 6 by
    // 4 cells.
    revealMainArea = RevealGrid({textureColors.width() / brushColors.width(),
                                 textureColors.height() / brushColors.height()});
}

void ScratchCardEffect::InitRelealRewardArea() {
    if (!rewardTransform || textureColors.isNull()) return;
    const QPointF centre =
        Normalised(mapFromItem(rewardTransform, rewardTransform->boundingRect().center()));
    QRectF area(0, 0, rewardTransform->width() * kPrizeAreaScale / width(),
                rewardTransform->height() * kPrizeAreaScale / height());
    area.moveCenter(centre);
    area &= QRectF(0, 0, 1, 1);
    if (area.isEmpty()) {
        return orvane::Log::Error(
            "Reward is out of bounds. The prize lies outside the scratch card, so it cannot be "
            "uncovered.");
    }

    rewardOffset = {area.x(), area.y()};
    revealRewardArea =
        RevealGrid({qCeil(area.width() * textureColors.width() / brushColors.width()),
                    qCeil(area.height() * textureColors.height() / brushColors.height())});
}

void ScratchCardEffect::RevealAreaAt(double nx, double ny) {
    const QPoint cell = CellAt({nx, ny});
    if (revealMainArea.Mark(cell.x(), cell.y())) {
        OnMainCardRevealPercentage(revealMainArea.Percentage());
    }
    RevealRewardAt(nx, ny);
}

void ScratchCardEffect::RevealRewardAt(double nx, double ny) {
    // The offset puts cell 0, 0 at the prize area's lower left corner; Mark turns away cells
    // outside the grid.
    const QPoint cell = CellAt(QPointF(nx, ny) - rewardOffset);
    if (revealRewardArea.Mark(cell.x(), cell.y())) {
        OnRewardRevealPercentage(revealRewardArea.Percentage());
    }
}

// 0 falls in the first cell and 1 in the last: with 6 columns, 0.5 gives 2.5 and so column 2.
QPoint ScratchCardEffect::CellAt(QPointF point) const {
    return {Nearest(point.x() * (revealMainArea.Size().width() - 1)),
            Nearest(point.y() * (revealMainArea.Size().height() - 1))};
}

QPointF ScratchCardEffect::Normalised(QPointF itemPoint) const {
    return {itemPoint.x() / width(), 1 - itemPoint.y() / height()};
}

void ScratchCardEffect::Touch(QPointF itemPoint) {
    // Stored even off the card, so that the next drag starts from where the pointer really was.
    lastPoint_ = itemPoint;
    if (!rewardTransform || !contains(itemPoint)) return;
    const QPointF point = Normalised(itemPoint);
    ScratchAt(point.x(), point.y());
}

}  // namespace Quellin
