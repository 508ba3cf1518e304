#pragma once

#include "foundation/screens/BaseUI.h"
#include "foundation/screens/ScreenManager.h"

#ifdef Q_MOC_RUN
#define STACKED_UI(Screen) orvane::ScreenBase
#else
#define STACKED_UI(Screen) ::orvane::StackedUI<Screen>
#endif

namespace orvane {

/// A screen of the stack: it is created transparent, pushes itself when it starts, fades in and
/// out, and leaves with its "Close" button. Overrides of Start and OnButtonPressed call these too.
template <class T>
class StackedUI : public BaseUI<T>, public IAnimatedScreen {
public:
    StackedUI() { this->setOpacity(0); }

    Routine ShowScreen() override { return ScreenManager::FadeScreen(canvasGroup(), 0, 1); }
    Routine HideScreen() override { return ScreenManager::FadeScreen(canvasGroup(), 1, 0); }

    void OnButtonPressed(const QString& name) override {
        if (name == "Close") Close();
    }

    /// Leaves the stack. The screen takes no more presses while it fades.
    void Close() { ScreenManager::Instance->RemoveScreen(this); }

protected:
    void Start() override { ScreenManager::Instance->AddScreen(this); }

private:
    QQuickItem* canvasGroup() { return this; }
};

}  // namespace orvane
