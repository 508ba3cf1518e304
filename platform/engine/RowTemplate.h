#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Templates.h"

namespace orvane {

/// The hidden model of a list's rows. Its clones become its siblings:
///
///     Column { RowTemplate { id: rows; TaskRow {} } }
class RowTemplate : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "row")

public:
    FIELD(QQmlComponent, row)

    RowTemplate() { setVisible(false); }

    /// A new, active row after the others.
    template <class T = QQuickItem>
    T* Clone() {
        T* clone = Instantiate<T>(*row, parentItem());
        clones_.removeIf([](const Ref<QQuickItem>& old) { return !old; });
        clones_.append(clone);
        return clone;
    }

    /// The rows that still live, oldest first.
    template <class T = QQuickItem>
    QList<T*> Clones() const {
        QList<T*> living;
        for (QQuickItem* clone : clones_) {
            if (clone) living.append(static_cast<T*>(clone));
        }
        return living;
    }

    /// Destroys every row at once.
    void Clear() {
        for (QQuickItem* clone : std::exchange(clones_, {})) DestroyImmediate(clone);
    }

private:
    QList<Ref<QQuickItem>> clones_;
};

}  // namespace orvane
