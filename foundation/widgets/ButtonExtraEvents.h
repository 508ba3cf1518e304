#pragma once

#include "foundation/sound/SoundController.h"
#include "platform/engine/controls/Button.h"

namespace orvane {

/// Put inside a button that belongs to no screen, it gives that button the click sound.
class ButtonExtraEvents : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override {
        if (auto* button = FindInParents<Button>(this)) {
            button->OnDown.Subscribe(this, SoundController::ButtonClick);
        }
    }
};

}  // namespace orvane
