/*
 * Drives all components and routines through one frame at a time, in the fixed order of RunFrame.
 * New components pass from the asleep list to the components list, and destroyed objects from
 * doomed to dead before their memory is freed. The lists hold guarded references, which are
 * checked again after hooks, since a hook may destroy something. Work can be handed in through
 * Post, which has its own lock, and Busy tokens keep count of requests that Quit should wait for.
 */
#include "platform/engine/Loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <mutex>

#include "platform/engine/Input.h"

namespace orvane {
namespace {

struct ScheduledRoutine {
    Ref<Component> owner;
    std::shared_ptr<RunningRoutine> running;
};

// Hooks add to these lists while they are walked, so they are walked by index.
struct LoopState {
    std::vector<Ref<Component>> asleep;
    std::vector<Ref<Component>> components;
    std::vector<ScheduledRoutine> routines;
    // Doomed objects still await their destruction hooks; dead ones have had them and await
    // deletion.
    std::vector<QPointer<QQuickItem>> doomed;
    std::vector<QPointer<QQuickItem>> dead;
    std::vector<Action> posted;
    std::mutex postedMutex;
} loop;

std::atomic<int> requestsInFlight = 0;

std::vector<Action> TakePosted() {
    // The lock covers the swap alone. Actions run after it is released, so one may call Post
    // without a deadlock; its new action waits for the next frame.
    const std::scoped_lock lock(loop.postedMutex);
    return std::exchange(loop.posted, {});
}

/// The components of a subtree that still live: topmost branches first, outer before inner.
void CollectLiving(QQuickItem* item, std::vector<Ref<Component>>& living) {
    if (auto* component = qobject_cast<Component*>(item); IsAlive(component)) {
        living.emplace_back(component);
    }
    // Children are visited even when the item itself is already destroyed, as something new may
    // have been put into it.
    const QList<QQuickItem*> children = item->childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        CollectLiving(*child, living);
    }
}

}  // namespace

void Loop::RunFrame(double realSeconds) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    for (const Action& action : TakePosted()) action();
    WakeNewComponents();
    StartNewComponents();
    UpdateAll(&Component::Update);
    ResumeRoutines();
    UpdateAll(&Component::LateUpdate);
    Sweep();
}

void Loop::Post(Action action) {
    const std::scoped_lock lock(loop.postedMutex);
    loop.posted.push_back(std::move(action));
}

Loop::BusyToken Loop::Busy() {
    ++requestsInFlight;
    // The pointer merely carries the deleter, which lowers the count when the token is let go.
    return {&requestsInFlight, [](void*) {
                --requestsInFlight;
                // Qt goes to sleep after its posted events, even if one of them ended the wait.
                if (auto* dispatcher = QCoreApplication::eventDispatcher()) dispatcher->wakeUp();
            }};
}

bool Loop::IsBusy() { return requestsInFlight > 0; }

void Loop::WaitWhileBusy(int milliseconds) {
    if (!IsBusy()) return;
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(milliseconds);
    // The timer is more than a deadline: its expiry is an event, and without it the wait for more
    // events could block for good.
    while (IsBusy() && limit.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::ExcludeUserInputEvents);
    }
}

void Loop::Pause(bool paused) {
    if (paused) OnLeaving();
    // Walks a copy, because a hook may change the list.
    for (const auto& component : std::vector(loop.components)) {
        if (component) component->OnApplicationPause(paused);
    }
}

void Loop::Quit() {
    OnLeaving();
    for (const auto& component : std::vector(loop.components)) {
        if (component) component->OnApplicationQuit();
    }
    // An answer takes a frame to reach its routine, which may then send the next request.
    constexpr int kGraceMilliseconds = 3000, kQuietFrames = 3;
    QElapsedTimer clock;
    clock.start();
    // Ends after three frames in a row without a request, or after about three seconds. A request
    // sent in the second quiet frame sets the count back to 0.
    for (int quiet = 0; quiet < kQuietFrames && clock.elapsed() < kGraceMilliseconds;) {
        WaitWhileBusy(kGraceMilliseconds - static_cast<int>(clock.elapsed()));
        RunFrame(0);
        quiet = IsBusy() ? 0 : quiet + 1;
    }
}

void Loop::Clear() {
    // Marks the components destroyed without calling their hooks, before the lists are dropped.
    // Posted actions are discarded unrun.
    for (const auto& component : loop.components) {
        if (component) component->destroyed_ = true;
    }
    loop.routines.clear();
    loop.components.clear();
    loop.asleep.clear();
    loop.doomed.clear();
    for (const auto& object : std::exchange(loop.dead, {})) delete object.data();
    TakePosted();
}

void Loop::Admit(Component* component) { loop.asleep.emplace_back(component); }

void Loop::WakeNewComponents() {
    // Components admitted during these hooks go into the emptied list and wait for the next call.
    const auto woken = std::exchange(loop.asleep, {});
    for (const auto& component : woken) {
        if (!component) continue;
        loop.components.push_back(component);
        component->Awake();
        // Set after Awake, so a visibility change inside Awake does not call OnEnable early. The
        // second loop makes up for it once the whole batch has had its Awake.
        if (component) component->awake_ = true;
    }
    for (const auto& component : woken) {
        if (component) component->FollowActiveState();
    }
}

void Loop::StartNewComponents() {
    for (size_t i = 0; i < loop.components.size(); ++i) {
        Component* component = loop.components[i];
        // A hidden component stays unstarted and is tried again each frame until it is visible.
        if (!component || component->started_ || !component->isVisible()) continue;
        component->started_ = true;
        component->Start();
    }
}

void Loop::UpdateAll(void (Component::*hook)()) {
    for (size_t i = 0; i < loop.components.size(); ++i) {
        Component* component = loop.components[i];
        // A component first shown during this pass has not started yet, so it gets no Update
        // before its Start.
        if (component && component->started_ && component->isVisible()) (component->*hook)();
    }
}

void Loop::Schedule(Component* owner, std::shared_ptr<RunningRoutine> routine) {
    loop.routines.push_back({owner, std::move(routine)});
}

void Loop::ResumeRoutines() {
    // The count is fixed beforehand: a routine started during this pass has already taken its
    // first step in StartRoutine and must not take a second in the same frame.
    for (size_t i = 0, count = loop.routines.size(); i < count; ++i) {
        // A copy, since a step may start routines and so move the list's storage.
        const ScheduledRoutine routine = loop.routines[i];
        if (routine.owner) routine.running->Step();
    }
}

void Loop::DestroyLater(QQuickItem* object) { loop.doomed.emplace_back(object); }

void Loop::DestroyNow(QQuickItem* object) {
    // A destruction hook may put something new into the dying subtree, hence the repetition.
    for (std::vector<Ref<Component>> living;; living.clear()) {
        CollectLiving(object, living);
        if (living.empty()) break;
        for (Component* component : living) {
            // The hook of an earlier component may have destroyed this one.
            if (!component) continue;
            // Set first, so that the hooks below cannot start routines here, and the later hiding
            // does not call OnDisable again.
            component->destroyed_ = true;
            component->StopAllRoutines();
            if (std::exchange(component->enabled_, false)) component->OnDisable();
            component->OnDestroy();
        }
    }
    // The caller may be running inside the object, so its memory stays until the frame ends.
    object->setVisible(false);
    // An object may be listed twice or go with its ancestor. The QPointer then reads null, and
    // deleting null does nothing.
    loop.dead.emplace_back(object);
}

void Loop::Sweep() {
    // Destruction hooks may doom further objects, so this repeats until none are left.
    while (!loop.doomed.empty()) {
        for (const auto& object : std::exchange(loop.doomed, {})) {
            if (object) DestroyNow(object);
        }
    }
    std::erase_if(loop.routines, [](const ScheduledRoutine& routine) {
        return !routine.owner || routine.running->stopped;
    });
    std::erase_if(loop.components, [](const Ref<Component>& component) { return !component; });
    // Deletion comes last, when the lists above have let go of the destroyed components.
    for (const auto& object : std::exchange(loop.dead, {})) delete object.data();
}

}  // namespace orvane
