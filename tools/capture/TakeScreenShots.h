#pragma once

#include "platform/engine/Component.h"
#include "tools/capture/Camera.h"

namespace orvane {

/// Records a numbered series of frames with a transparent background.
class TakeScreenShots : public Component {
public:
    Camera camera;
    QString projectFolder;
    QString name = "ScreenShots/shots_";
    double fps = 14;
    int maxshots = 12;
    bool startTake = false;
    /// Numbers the series downward.
    bool reverse = false;

    bool IsDone() const { return counter < 0 || counter >= maxshots; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    QImage TakeShot() const;

    double timer = 0;
    int counter = 0;
};

}  // namespace orvane
