#pragma once

#include "foundation/screens/StackedUI.h"

namespace orvane {

/// The screen around the grid of avatar frames.
class AvatarFrameUI : public STACKED_UI(AvatarFrameUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    static AvatarFrameUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Profile/Frames"); }
};

}  // namespace orvane
