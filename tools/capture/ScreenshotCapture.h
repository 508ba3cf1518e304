#pragma once

#include "platform/engine/Component.h"
#include "tools/capture/Camera.h"

namespace orvane {

/// Saves a numbered screenshot each time `take` is set.
class ScreenshotCapture : public Component {
public:
    Camera camera;
    /// Put in front of the file's name.
    QString path;
    bool take = false;
    int counter = 0;

protected:
    void Update() override {
        if (!std::exchange(take, false)) return;
        const QImage shot = camera(Qt::black);
        WritePng(
            shot,
            path + QString("S_%1x%2_%3.png").arg(shot.width()).arg(shot.height()).arg(++counter));
    }
};

}  // namespace orvane
