#include "progression/cosmetics/skeleton/SkeletonGraphic.h"

#include <QMatrix4x4>

#include "platform/engine/Time.h"

namespace orvane {

/// Holds a picture to its bone, and dies with the picture.
class SkeletonGraphic::Part : public QQuickTransform {
public:
    explicit Part(QQuickItem* picture) : QQuickTransform(picture), picture_(picture) {
        appendToItem(picture);
    }

    /// The picture gets its true size, so that it is rendered sharp, and the bone does the rest.
    void Place(const Skeleton::Placement& placement, double size, double zoom, QPointF origin) {
        picture_->setSize(QSizeF(size, size) * zoom);
        picture_->setOpacity(placement.opacity);
        matrix_ = QTransform::fromScale(1 / zoom, 1 / zoom) *
                  QTransform::fromTranslate(-size / 2, -size / 2) * placement.transform *
                  QTransform(zoom, 0, 0, zoom, origin.x(), origin.y());
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(matrix_); }

private:
    QQuickItem* picture_;
    QTransform matrix_;
};

void SkeletonGraphic::Play(const Skeleton& skeleton, double offsetY) {
    parts_.clear();
    partRef->Clear();
    skeleton_ = skeleton;
    offsetY_ = offsetY;
    startedAt_ = Time::Real();
    for (qsizetype i = 0; i < skeleton.Bones().size(); ++i)
        parts_.append(new Part(partRef->Clone()));
    Update();
    // Only now that the pictures have their sizes, so that each is rendered once.
    const QList<QQuickItem*> pictures = partRef->Clones();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        pictures[i]->setProperty("source", skeleton.Bones()[i].part);
    }
}

void SkeletonGraphic::Update() {
    if (!skeleton_ || width() <= 0) return;
    const double zoom = width() / Skeleton::kSize;
    const QPointF origin(width() / 2, height() / 2 - offsetY_ * zoom);
    const auto pose = skeleton_->Pose(Time::Real() - startedAt_);
    for (qsizetype i = 0; i < pose.size(); ++i) {
        parts_[i]->Place(pose[i], skeleton_->Bones()[i].size, zoom, origin);
    }
}

}  // namespace orvane
