/*
 * Turns QML templates from the resources into items: a path is resolved to a component that the
 * shared QML engine owns, and that component then builds the item under its parent.
 */
#include "platform/engine/Templates.h"

#include <QQmlContext>

#include "platform/engine/Loop.h"
#include "platform/engine/Stage.h"

namespace orvane {
namespace {

QUrl TemplateUrl(const QString& path) { return QUrl("qrc:/" + path + ".qml"); }

}  // namespace

void Preload(const QString& path) {
    new QQmlComponent(&Stage::Qml(), TemplateUrl(path), QQmlComponent::Asynchronous, &Stage::Qml());
}

QQuickItem* Instantiate(const QString& path, QQuickItem* parent) {
    // Kept by the engine, so that a template is compiled once.
    auto* component = Stage::Qml().findChild<QQmlComponent*>(path, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&Stage::Qml(), TemplateUrl(path), &Stage::Qml());
        component->setObjectName(path);
    }
    return Instantiate(*component, parent);
}

QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* parent) {
    QQmlContext* context = component.creationContext();
    QObject* object = nullptr;
    // A component that is still loading or did not compile creates nothing here and ends in the
    // warning below.
    if (component.isReady()) {
        object = component.beginCreate(context ? context : Stage::Qml().rootContext());
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item) {
        // The parent is set between beginCreate and completeCreate, so completion handlers already
        // find the item in its place.
        item->setParent(parent);
        item->setParentItem(parent);
    }
    // Whatever beginCreate made must be completed, even an object that is no QQuickItem and is
    // deleted next.
    if (object) component.completeCreate();
    if (!item || component.isError()) {
        qWarning().noquote() << "QML template" << component.url() << component.errorString();
        delete object;
        return nullptr;
    }
    Loop::WakeNewComponents();
    return item;
}

}  // namespace orvane
