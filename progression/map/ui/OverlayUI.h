#pragma once

#include "foundation/screens/BaseUI.h"
#include "foundation/screens/ScreenManager.h"

#ifdef Q_MOC_RUN
#define OVERLAY_UI(Screen) orvane::ScreenBase
#else
#define OVERLAY_UI(Screen) ::orvane::OverlayUI<Screen>
#endif

namespace orvane {

/// A screen that lies over the ones before it, outside the stack. It fades in when it starts;
/// "Close" fades it out and destroys it.
template <class T>
class OverlayUI : public BaseUI<T>, public IAnimatedScreen {
public:
    OverlayUI() { this->setOpacity(0); }

    Routine ShowScreen() override { return ScreenManager::FadeScreen(this, 0, 1); }
    Routine HideScreen() override {
        this->setEnabled(false);
        AWAIT(ScreenManager::FadeScreen(this, 1, 0));
        Destroy(this);
    }

    void OnButtonPressed(const QString& name) override {
        if (name == "Close") this->StartRoutine(HideScreen());
    }

protected:
    void Start() override { this->StartRoutine(ShowScreen()); }
};

}  // namespace orvane
