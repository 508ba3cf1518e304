/*
 * Connects a scene object to the frame loop and to its own routines. A completed item queues
 * itself with Loop, which later wakes it; from then on visibility changes become OnEnable and
 * OnDisable. A routine is shared between the component's list, for stopping it, and the loop's
 * schedule, for resuming it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Loop.h"

namespace orvane {
namespace {

Routine WaitThenRun(Wait wait, Action action) {
    AWAIT(wait);
    action();
}

}  // namespace

bool IsAlive(const QObject* object) {
    const auto* component = qobject_cast<const Component*>(object);
    return component ? !component->IsDestroyed() : object != nullptr;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_) return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    const RoutineHandle handle(running);
    std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
    // Stored and scheduled before the first step, so that a step which stops all routines or
    // destroys this component reaches this routine too.
    routines_.push_back(handle);
    Loop::Schedule(this, running);
    running->Step();
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

RoutineHandle Component::After(Wait wait, Action action) {
    return StartRoutine(WaitThenRun(std::move(wait), std::move(action)));
}

void Component::OnButtonPressed(const QString& name) {
    if (auto* outer = FindInParents<Component>(this)) outer->OnButtonPressed(name);
}

void Component::OnButtonDown() {
    if (auto* outer = FindInParents<Component>(this)) outer->OnButtonDown();
}

void Component::componentComplete() {
    QQuickItem::componentComplete();
    Loop::Admit(this);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) FollowActiveState();
}

void Component::FollowActiveState() {
    // Until awake_ is set, changes are ignored, and Loop catches up afterwards. The flag flips
    // before the hook runs, so hiding the component inside OnEnable re-enters here and runs
    // OnDisable at once.
    if (!awake_ || destroyed_ || enabled_ == isVisible()) return;
    enabled_ = !enabled_;
    if (enabled_) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Destroy(QQuickItem* object) {
    if (object) Loop::DestroyLater(object);
}

void DestroyImmediate(QQuickItem* object) {
    if (object) Loop::DestroyNow(object);
}

void SetAsLastSibling(QQuickItem* object) {
    if (!object->parentItem()) return;
    QQuickItem* last = object->parentItem()->childItems().constLast();
    // An item cannot be stacked after itself.
    if (last != object) object->stackAfter(last);
}

}  // namespace orvane
