#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

namespace orvane {

using Action = std::function<void()>;

/// False for null and for an object that was destroyed, even while its memory is still there.
bool IsAlive(const QObject* object);

/// A reference to a scene object that reads as absent once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {}

    T* get() const { return IsAlive(object_) ? static_cast<T*>(object_.data()) : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        Q_ASSERT_X(get(), "Ref", "the object is absent");
        return get();
    }

private:
    QPointer<QObject> object_;
};

/// Wraps a callback so that it does nothing once `owner` is destroyed.
template <class Callback>
auto Guard(QObject* owner, Callback callback) {
    return [owner = Ref<QObject>(owner), callback = std::move(callback)](auto&&... args) {
        if (owner) callback(std::forward<decltype(args)>(args)...);
    };
}

/// Calls an optional callback.
template <class Signature, class... Args>
void Invoke(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace orvane
