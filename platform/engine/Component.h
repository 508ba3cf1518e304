#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

#include "platform/engine/Event.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Routine.h"

namespace orvane {

/// A scene object with behaviour. It is active while it and all its ancestors are visible.
class Component : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool IsActive() const { return !destroyed_ && isVisible(); }
    void SetActive(bool active) { setVisible(active); }
    bool IsDestroyed() const { return destroyed_; }

    /// Runs the routine up to its first wait. It ends with this component; hiding does not stop it.
    RoutineHandle StartRoutine(Routine routine);
    /// Routines that are started after this call live.
    void StopAllRoutines();
    /// Runs the action after the wait, as a routine of this component.
    RoutineHandle After(Wait wait, Action action);

    /// A button inside this component was clicked. By default the component around it is asked.
    virtual void OnButtonPressed(const QString& name);
    /// A button inside this component went down. By default the component around it is told.
    virtual void OnButtonDown();

protected:
    /// At creation, once the whole template is wired; inner components first.
    virtual void Awake() {}
    /// After Awake when active, and whenever the component becomes active again.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Before the first active frame: whoever created the component has handed it its data.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// References to the component already read as absent; its fields are still usable.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Loop;
    void FollowActiveState();

    std::vector<RoutineHandle> routines_;
    bool awake_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

/// Destroys a scene object with everything in it at the end of the frame. Null is ignored.
void Destroy(QQuickItem* object);
/// Destroys it now. Safe from inside the object's own functions and routines.
void DestroyImmediate(QQuickItem* object);

/// The nearest ancestor of that class, or null.
template <class T>
T* FindInParents(const QQuickItem* item) {
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (auto* found = dynamic_cast<T*>(parent)) return found;
    }
    return nullptr;
}

/// Every descendant of that class, in drawing order.
template <class T>
QList<T*> FindInChildren(const QQuickItem* item) {
    QList<T*> all;
    for (QQuickItem* child : item->childItems()) {
        if (auto* found = dynamic_cast<T*>(child)) all.append(found);
        all.append(FindInChildren<T>(child));
    }
    return all;
}

/// Draws the object above its siblings.
void SetAsLastSibling(QQuickItem* object);

}  // namespace orvane
