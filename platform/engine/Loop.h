#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace orvane {

/// The one loop that drives everything.
class Loop {
public:
    /// One frame: take in what was posted, start new components, update the active ones, resume
    /// routines, late update, destroy.
    static void RunFrame(double realSeconds);

    /// Runs the action at the start of the next frame. Any thread may call it.
    static void Post(Action action);

    /// Hold the token while a request is in flight. Quitting waits for it, and so does the virtual
    /// clock of the test device, both for a bounded time.
    using BusyToken = std::shared_ptr<void>;
    [[nodiscard]] static BusyToken Busy();
    static bool IsBusy();
    /// Lets Qt's own events (sockets, timers) run until nothing is in flight or the time is over.
    static void WaitWhileBusy(int milliseconds);
    /// Raised by the test device before it runs frames: fetch, under a BusyToken, whatever others
    /// have already sent.
    static inline Event<> OnSettle;

    /// Raised before a pause or a quit, and so before the save that may be the app's last.
    static inline Event<> OnLeaving;
    /// Tells every component that the app was minimised or is back.
    static void Pause(bool paused);
    /// Tells every component that the app is closing, and runs on while they finish their requests.
    static void Quit();
    /// Forgets every component and routine without running their hooks.
    static void Clear();

    /// Takes in a component whose construction is complete; WakeNewComponents then wakes it.
    static void Admit(Component* component);
    static void WakeNewComponents();

private:
    friend class Component;
    friend void Destroy(QQuickItem*);
    friend void DestroyImmediate(QQuickItem*);

    static void Schedule(Component* owner, std::shared_ptr<RunningRoutine> routine);
    static void DestroyLater(QQuickItem* object);
    static void DestroyNow(QQuickItem* object);
    static void StartNewComponents();
    static void UpdateAll(void (Component::*hook)());
    static void ResumeRoutines();
    static void Sweep();
};

/// Creates a component that has no template.
template <class T, class... Args>
T* AddComponent(QQuickItem* parent, Args&&... args) {
    auto* component = new T(std::forward<Args>(args)...);
    component->setParent(parent);
    component->setParentItem(parent);
    Loop::Admit(component);
    Loop::WakeNewComponents();
    return component;
}

}  // namespace orvane
