#pragma once

#include "foundation/screens/IAnimatedScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"

namespace orvane {

/// The stack of full screens, of which only the top one is shown. Its routines run on the manager,
/// so a screen's destruction never cuts one short.
class ScreenManager : public Component {
public:
    static inline Ref<ScreenManager> Instance;

    void AddScreen(Component* screen) { StartRoutine(ShowAnimatedScreen(screen)); }
    void RemoveScreen(Component* screen) { StartRoutine(RemoveScreen(screen, false)); }
    void RemoveAllScreen() { StartRoutine(RemoveScreen(nullptr, true)); }

    Routine ShowAnimatedScreen(Ref<Component> screen);
    Routine RemoveScreen(Ref<Component> screen, bool isAll);
    Routine ShowOrHideLastScreen(bool isShow);
    Routine ShowOrHideScreen(Ref<Component> screen, bool isShow);
    static Routine FadeScreen(Ref<QQuickItem> group, double from, double to);

    static IAnimatedScreen* GetAnimatedScreen(Component* screen);
    void RemoveNullScreens();
    int GetScreensCount() const { return static_cast<int>(screens.size()); }

    /// Raised when a removal leaves the stack empty.
    Event<> OnEmptied;

    /// Does what the way out of the topmost pop-up or screen does, as Escape does.
    static void GoBack();

protected:
    void Awake() override { Instance = this; }
    void Update() override {
        if (Input::WasBackPressed()) GoBack();
    }

private:
    Component* Top() const { return screens.isEmpty() ? nullptr : screens.last().get(); }

    QList<Ref<Component>> screens;
};

}  // namespace orvane
