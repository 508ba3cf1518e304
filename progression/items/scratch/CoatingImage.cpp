/*
 * Draws the foil first and then cuts it with the mask, both stretched over the whole item.
 */
#include "progression/items/scratch/CoatingImage.h"

#include <QPainter>
#include <QSvgRenderer>

namespace orvane {

void CoatingImage::SetTexture(const QImage& mask) {
    // An image's first row is its top, so the mask is flipped.
    mask_ = mask.mirrored();
    update();
}

void CoatingImage::paint(QPainter* painter) {
    // The SVG is rendered once, at the size of the first paint.
    if (foilPixels_.isNull()) {
        foilPixels_ = QImage(size().toSize(), QImage::Format_ARGB32_Premultiplied);
        foilPixels_.fill(Qt::transparent);
        QPainter foilPainter(&foilPixels_);
        QSvgRenderer(":" + foil->path()).render(&foilPainter);
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), foilPixels_);
    // From here on, drawing keeps the foil only as far as the mask's alpha allows.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->drawImage(boundingRect(), mask_);
}

}  // namespace orvane
