#pragma once

#include "profile/avatars/AvatarFrameInfo.h"

namespace orvane {

/// Shows an avatar frame. The kit's FrameDisplay is its look.
class AvatarFrameDisplayUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QUrl, image)
    STATE(QColor, material, Qt::transparent)
    /// The player does not own the frame.
    STATE(bool, lockObject)
    const AvatarFrameInfo* Frame = nullptr;

    /// Null hides the widget; only its owner shows it again.
    void SetFrame(const AvatarFrameInfo* frame);
};

}  // namespace orvane
