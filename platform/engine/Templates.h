#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace orvane {

/// Creates the template `resources/<path>.qml` under `parent` and wakes its components. A template
/// that is missing or broken is a fault of the build: it is reported and the result is null.
QQuickItem* Instantiate(const QString& path, QQuickItem* parent);
QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* parent);

/// Compiles the template on another thread, so that it is ready when it is first needed.
void Preload(const QString& path);

template <class T, class Source>
T* Instantiate(Source&& source, QQuickItem* parent) {
    QQuickItem* item = Instantiate(std::forward<Source>(source), parent);
    Q_ASSERT_X(!item || dynamic_cast<T*>(item), "Instantiate", "the root has another class");
    return static_cast<T*>(item);
}

}  // namespace orvane
