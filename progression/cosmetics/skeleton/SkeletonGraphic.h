#pragma once

#include "platform/engine/RowTemplate.h"
#include "progression/cosmetics/skeleton/Skeleton.h"

namespace orvane {

/// Plays a skeleton in a loop, on real time, filling its own width.
class SkeletonGraphic : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A picture, cloned for each bone.
    FIELD(orvane::RowTemplate, partRef)

    /// Starts from the beginning, `offsetY` skeleton units above the centre.
    void Play(const Skeleton& skeleton, double offsetY);

protected:
    void Update() override;

private:
    class Part;

    std::optional<Skeleton> skeleton_;
    QList<Part*> parts_;
    double offsetY_ = 0;
    double startedAt_ = 0;
};

}  // namespace orvane
