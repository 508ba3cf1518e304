#pragma once

#include <QTransform>
#include <QUrl>

#include "platform/engine/Json.h"
#include "progression/cosmetics/skeleton/Keyframes.h"

namespace orvane {

/// A looping animation of pictures on a tree of bones, in a square of kSize units around (0, 0),
/// with y downwards and angles clockwise. The file's form is in docs/cosmetics.md.
class Skeleton {
public:
    static constexpr double kSize = 200;

    /// Carries one square picture, centred on the point that it turns around.
    struct Bone {
        /// An earlier bone, or -1.
        qsizetype parent;
        QUrl part;
        QPointF at;
        double size;
        /// Whole turns in one loop.
        int turns;
        Keyframes x, y, angle, scale, scaleX, scaleY, opacity;
    };

    struct Placement {
        QTransform transform;
        double opacity = 1;
    };

    /// "Catalogues/Skeletons/<name>".
    static Skeleton Load(const QString& name);
    explicit Skeleton(const Json& data);

    /// In drawing order.
    const QList<Bone>& Bones() const { return bones_; }
    /// Where each bone is, that long after the start.
    QList<Placement> Pose(double seconds) const;

private:
    void ReadBones(const Json& owner, qsizetype parent);

    double seconds_;
    QList<Bone> bones_;
};

}  // namespace orvane
