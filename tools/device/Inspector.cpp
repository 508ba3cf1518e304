/*
 * Walks the item tree under the stage's canvas to tell what is drawn and what a press would reach.
 * One walk runs in drawing order and feeds the lists of screens, texts and controls; the other
 * tries children in reverse, so that the topmost item answers first. TouchPoint looks for a point
 * where that second walk ends at the control itself, and IsReachable and CanBeTapped rest on it.
 * Nothing is cached, so a point found before a scroll may no longer hold after it.
 */
#include "tools/device/Inspector.h"

#include "foundation/screens/BaseUI.h"
#include "platform/engine/RichText.h"

namespace orvane::inspector {
namespace {

bool IsScrollView(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

QList<QQuickItem*> ChildrenInDrawingOrder(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    // Siblings with equal z keep the order of childItems, as Qt Quick stacks them; an unstable
    // sort could put the wrong one on top.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

template <class Visitor>
void VisitVisible(QQuickItem* item, const Visitor& visit) {
    // The opacity read here is the item's own, so the walk has to stop for the whole subtree:
    // children of a transparent item still report their own opacity.
    if (!item->isVisible() || item->opacity() == 0) return;
    visit(item);
    for (QQuickItem* child : ChildrenInDrawingOrder(item)) VisitVisible(child, visit);
}

/// The topmost control or scroll view under a window point.
QQuickItem* HitTest(QQuickItem* item, QPointF windowPoint) {
    if (!item->isVisible() || !item->isEnabled()) return nullptr;
    const bool inside = item->contains(item->mapFromScene(windowPoint));
    // Without clipping, children may reach beyond their parent, so they are still tried when the
    // point lies outside it.
    if (item->clip() && !inside) return nullptr;
    const QList<QQuickItem*> children = ChildrenInDrawingOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* hit = HitTest(*child, windowPoint)) return hit;
    }
    // A plain item yields null, which lets the caller go on to the siblings drawn beneath it.
    return inside && (qobject_cast<PointerArea*>(item) || IsScrollView(item)) ? item : nullptr;
}

QQuickItem* ScrollViewAround(const QQuickItem* item) {
    QQuickItem* parent = item->parentItem();
    while (parent && !IsScrollView(parent)) parent = parent->parentItem();
    return parent;
}

bool IsReachable(QQuickItem* item) {
    if (TouchPoint(item)) return true;
    QQuickItem* view = ScrollViewAround(item);
    if (!view) return false;
    const QPointF centre = item->mapToItem(view, item->boundingRect().center());
    // With its centre inside the view, an untouchable item is covered, unless the view itself
    // cannot be touched yet and an outer view may bring both in. With its centre outside,
    // scrolling can fetch it, so only the view's own reach matters.
    return view->contains(centre) ? !TouchPoint(view) && IsReachable(view) : IsReachable(view);
}

/// Centres `middle` (a coordinate of the view) along one axis, as far as the content allows.
void ScrollAxis(QQuickItem* view, const char* position, const char* extent, double middle,
                double viewSize) {
    const double furthest = view->property(extent).toDouble() - viewSize;
    if (furthest <= 0) return;
    // With position 100, middle 900, a view of 600 and content of 2000, this gives 100 + 900 - 300
    // = 700, within the furthest 1400.
    const double wanted = view->property(position).toDouble() + middle - viewSize / 2;
    view->setProperty(position, std::clamp(wanted, 0.0, furthest));
}

}  // namespace

QStringList Screens() {
    QStringList names;
    VisitVisible(Stage::Canvas(), [&](QQuickItem* item) {
        if (!qobject_cast<ScreenBase*>(item)) return;
        const QMetaObject* type = item->metaObject();
        while (QByteArray(type->className()).contains("_QML")) type = type->superClass();
        names.append(QString(type->className()).section("::", -1));
    });
    return names;
}

QStringList Texts() {
    QStringList texts;
    VisitVisible(Stage::Canvas(), [&](QQuickItem* item) {
        QString text;
        if (item->inherits("QQuickTextInput")) {
            text = item->property("displayText").toString();
        } else if (const QVariant markup = item->property("markup"); markup.isValid()) {
            text = RichText::Plain(markup.toString());
        } else if (item->inherits("QQuickText")) {
            text = item->property("text").toString();
        }
        if (!text.isEmpty()) texts.append(text);
    });
    return texts;
}

QList<PointerArea*> VisibleControls() {
    QList<PointerArea*> controls;
    VisitVisible(Stage::Canvas(), [&](QQuickItem* item) {
        auto* control = qobject_cast<PointerArea*>(item);
        if (control && !control->objectName().isEmpty()) controls.append(control);
    });
    return controls;
}

bool CanBeTapped(PointerArea* control) {
    return control->interactable && control->isEnabled() && IsReachable(control);
}

void ScrollIntoView(QQuickItem* item) {
    // Goes from the innermost view outwards and measures the item anew for each, because scrolling
    // an inner view has moved it.
    for (QQuickItem* view = ScrollViewAround(item); view; view = ScrollViewAround(view)) {
        const QRectF place = item->mapRectToItem(view, item->boundingRect());
        if (view->boundingRect().contains(place)) continue;
        ScrollAxis(view, "contentX", "contentWidth", place.center().x(), view->width());
        ScrollAxis(view, "contentY", "contentHeight", place.center().y(), view->height());
    }
}

std::optional<QPointF> TouchPoint(QQuickItem* control) {
    // A card in a fan shows little more than its edge.
    constexpr std::array kFractions{0.5, 0.3, 0.7, 0.15, 0.85, 0.05, 0.95};
    // The centre comes first, then the rest of the middle row. If only the left tenth of a control
    // 100 wide is uncovered, the sixth try hits at x = 5.
    for (const double down : kFractions) {
        for (const double across : kFractions) {
            const QPointF point =
                control->mapToScene({control->width() * across, control->height() * down});
            const QQuickItem* hit = HitTest(Stage::Canvas(), point);
            // A scroll view also counts as hit when something inside it takes the press.
            if (hit == control || (IsScrollView(control) && control->isAncestorOf(hit))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

}  // namespace orvane::inspector
