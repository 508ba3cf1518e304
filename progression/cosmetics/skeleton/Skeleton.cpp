/*
 * Flattens a tree of bones from JSON into a list and works out where each bone stands at a moment
 * of the loop. ReadBones appends a parent before its children. Pose relies on that order: it goes
 * through the list once and starts each bone from its parent's finished placement.
 */
#include "progression/cosmetics/skeleton/Skeleton.h"

#include <cmath>

#include "platform/engine/Resources.h"

namespace orvane {

namespace {

Keyframes ReadBoneKeys(const Json& bone, const char* channel, double atRest) {
    QList<double> values;
    for (const Json& key : json::Field(bone, channel))
        values.append(json::AsDouble(key).value_or(atRest));
    return Keyframes(values.isEmpty() ? QList{atRest} : values);
}

}  // namespace

Skeleton Skeleton::Load(const QString& name) {
    return Skeleton(resources::ReadCatalogue("Skeletons/" + name));
}

Skeleton::Skeleton(const Json& data) : seconds_(JsonReader(data).DoubleOr("seconds", 1)) {
    ReadBones(data, -1);
}

void Skeleton::ReadBones(const Json& owner, qsizetype parent) {
    for (const Json& bone : json::Field(owner, "bones")) {
        JsonReader in(bone);
        const QList<int> at = in.Ints("at");
        bones_.append({.parent = parent,
                       .part = resources::Sprite("Emoticons/" + in.Text("part")),
                       .at = QPointF(at.value(0), at.value(1)),
                       .size = in.Double("size"),
                       .turns = in.IntOr("turns", 0),
                       .x = ReadBoneKeys(bone, "x", 0),
                       .y = ReadBoneKeys(bone, "y", 0),
                       .angle = ReadBoneKeys(bone, "angle", 0),
                       .scale = ReadBoneKeys(bone, "scale", 1),
                       .scaleX = ReadBoneKeys(bone, "scaleX", 1),
                       .scaleY = ReadBoneKeys(bone, "scaleY", 1),
                       .opacity = ReadBoneKeys(bone, "opacity", 1)});
        if (!in.Ok()) qFatal("Malformed bone: %s", json::DumpUtf8(bone).constData());
        ReadBones(bone, bones_.size() - 1);
    }
}

QList<Skeleton::Placement> Skeleton::Pose(double seconds) const {
    // The loop wraps here: with 2 seconds a loop, 5 seconds give 2.5 and so a phase of 0.5.
    const double phase = std::fmod(seconds / seconds_, 1);
    QList<Placement> pose;
    for (const Bone& bone : bones_) {
        // A root's parent is -1, for which value() returns a default placement: no transform and
        // full opacity.
        Placement placement = pose.value(bone.parent);
        const double scale = bone.scale.At(phase);
        // Each call acts on a point before the earlier ones, so the picture is scaled, then
        // turned, then moved, and last carried along by its parent. One turn at phase 0.25 adds 90
        // degrees.
        placement.transform
            .translate(bone.at.x() + bone.x.At(phase), bone.at.y() + bone.y.At(phase))
            .rotate(bone.angle.At(phase) + 360 * bone.turns * phase)
            .scale(scale * bone.scaleX.At(phase), scale * bone.scaleY.At(phase));
        placement.opacity *= bone.opacity.At(phase);
        pose.append(placement);
    }
    return pose;
}

}  // namespace orvane
