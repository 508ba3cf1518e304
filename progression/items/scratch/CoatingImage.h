#pragma once

#include <QImage>
#include <QQuickPaintedItem>

#include "platform/engine/Properties.h"

namespace orvane {

/// Paints a foil wherever a coarse mask is still opaque.
class CoatingImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// An SVG of the resources.
    STATE(QUrl, foil)

    /// The mask's first row is the coating's bottom edge.
    void SetTexture(const QImage& mask);
    void paint(QPainter* painter) override;

private:
    QImage mask_;
    QImage foilPixels_;
};

}  // namespace orvane
