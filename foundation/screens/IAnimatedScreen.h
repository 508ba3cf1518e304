#pragma once

#include "platform/engine/Routine.h"

namespace orvane {

/// A screen that the stack brings in and takes out with an animation, and waits for.
class IAnimatedScreen {
public:
    virtual Routine ShowScreen() = 0;
    virtual Routine HideScreen() = 0;

protected:
    ~IAnimatedScreen() = default;
};

}  // namespace orvane
