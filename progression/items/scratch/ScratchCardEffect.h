#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/controls/PointerArea.h"
#include "progression/items/scratch/CoatingImage.h"
#include "progression/items/scratch/RevealGrid.h"

namespace Quellin {

/// A coating that comes off under the pointer once a prize lies below it. Points on it run from
/// (0, 0) at its bottom left corner to (1, 1).
class ScratchCardEffect : public orvane::PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::CoatingImage, image)
    /// A picture of the resources whose alpha is the brush's footprint, in texture pixels.
    STATE(QUrl, brush)
    /// Where foil last came off, for the template's flakes.
    STATE(QPointF, tip)

    orvane::Event<double> OnMainCardRevealPercentage;
    orvane::Event<double> OnRewardRevealPercentage;

    void SetRewardTransform(QQuickItem* reward);
    void ScratchAt(double nx, double ny);
    /// Fades what is left of the coating away, for good.
    void Dissolve();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(QPointF point) override;
    void OnPointerDrag(QPointF point) override;

private:
    void InitMain();
    void InitRevealMainArea();
    void InitRelealRewardArea();
    void RevealAreaAt(double nx, double ny);
    void RevealRewardAt(double nx, double ny);
    QPoint CellAt(QPointF point) const;
    QPointF Normalised(QPointF itemPoint) const;
    void Touch(QPointF itemPoint);

    orvane::Ref<QQuickItem> rewardTransform;
    QImage brushColors, textureColors;
    RevealGrid revealMainArea, revealRewardArea;
    /// The prize area's bottom left corner.
    QPointF rewardOffset;
    QPointF lastPoint_;
    bool textureChanged_ = false;
};

}  // namespace Quellin
