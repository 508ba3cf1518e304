#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// The loader scene: waits for the login check, and for nothing else, then opens the menu.
class SceneLoader : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override { StartRoutine(LoadMenu()); }

private:
    Routine LoadMenu();
};

}  // namespace orvane
