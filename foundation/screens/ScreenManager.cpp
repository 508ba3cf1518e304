#include "foundation/screens/ScreenManager.h"

#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "platform/engine/WayOut.h"
#include "platform/engine/controls/Button.h"

namespace orvane {
namespace {

/// What can be left, in drawing order; what lies inside one of them is its own affair.
void CollectWayOuts(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible()) return;
    if (dynamic_cast<IWayOut*>(item)) {
        found.append(item);
        return;
    }
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) CollectWayOuts(child, found);
}

/// The button of that name that the item holds itself (not through another that can be left), if a
/// tap could press it now.
Button* FindControl(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || dynamic_cast<IWayOut*>(child)) continue;
        auto* button = qobject_cast<Button*>(child);
        if (button && button->objectName() == name) {
            if (button->isEnabled() && button->interactable) return button;
        } else if (Button* inner = FindControl(child, name)) {
            return inner;
        }
    }
    return nullptr;
}

}  // namespace

void ScreenManager::GoBack() {
    QList<QQuickItem*> found;
    CollectWayOuts(Stage::Canvas(), found);
    for (auto item = found.rbegin(); item != found.rend(); ++item) {
        const IWayOut* leavable = dynamic_cast<IWayOut*>(*item);
        if (!leavable->CoversBelow()) continue;
        const QString name = leavable->WayOut();
        if (Button* control = name.isEmpty() ? nullptr : FindControl(*item, name)) {
            control->Click();
        }
        return;
    }
}

Routine ScreenManager::ShowAnimatedScreen(Ref<Component> screen) {
    const Ref<Component> oldTop = Top();
    screens.append(screen);
    if (oldTop) AWAIT(ShowOrHideScreen(oldTop, false));
    // Of two screens pushed together, only the later may end up shown.
    RemoveNullScreens();
    if (screen == Top()) AWAIT(ShowOrHideScreen(screen, true));
}

Routine ScreenManager::RemoveScreen(Ref<Component> screen, bool isAll) {
    // A second press during the fade would act twice, and so pay or charge twice.
    if (screen && screens.contains(screen)) screen->setEnabled(false);
    AWAIT(ShowOrHideScreen(screen, false));
    if (screens.isEmpty()) co_return;

    const bool wasTop = screen && screen == Top();
    if (isAll) {
        for (Component* stacked : std::exchange(screens, {})) Destroy(stacked);
    } else {
        screens.removeAll(screen);
        Destroy(screen);
    }
    if (screens.isEmpty()) {
        OnEmptied();
    } else if (wasTop) {
        AWAIT(ShowOrHideLastScreen(true));
    }
}

Routine ScreenManager::ShowOrHideLastScreen(bool isShow) {
    RemoveNullScreens();
    AWAIT(ShowOrHideScreen(Top(), isShow));
}

Routine ScreenManager::ShowOrHideScreen(Ref<Component> screen, bool isShow) {
    RemoveNullScreens();
    if (screens.isEmpty() || !screen) co_return;
    IAnimatedScreen* animated = GetAnimatedScreen(screen);
    if (isShow) {
        screen->SetActive(true);
        if (animated) AWAIT(animated->ShowScreen());
        co_return;
    }
    const bool wasCovered = screen != Top();
    if (animated) AWAIT(animated->HideScreen());
    // What covered the screen may have left meanwhile, and the screen been shown again.
    const bool isBackOnTop = wasCovered && screen == Top();
    if (screen && !(isBackOnTop && screen->isEnabled())) screen->SetActive(false);
}

Routine ScreenManager::FadeScreen(Ref<QQuickItem> group, double from, double to) {
    return Tween(from, to, {.seconds = 0.1, .clock = Clock::Real}, [group](double alpha) {
        if (group) group->setOpacity(alpha);
    });
}

IAnimatedScreen* ScreenManager::GetAnimatedScreen(Component* screen) {
    return dynamic_cast<IAnimatedScreen*>(screen);
}

void ScreenManager::RemoveNullScreens() {
    screens.removeIf([](const Ref<Component>& screen) { return !screen; });
}

}  // namespace orvane
