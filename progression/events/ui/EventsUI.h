#pragma once

#include "foundation/screens/StackedUI.h"
#include "foundation/widgets/ToggleGroupExtended.h"

namespace orvane {

/// Lists the challenges on three tabs.
class EventsUI : public STACKED_UI(EventsUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// "Common", "Special" and "Live".
    FIELD(orvane::ToggleGroupExtended, tabs)
    FIELD(QQuickItem, commonView)
    FIELD(QQuickItem, specialView)
    FIELD(QQuickItem, liveView)
    /// Each makes an EventChallengeElementUI in its page.
    FIELD(orvane::RowTemplate, commonRef)
    FIELD(orvane::RowTemplate, specialRef)
    FIELD(orvane::RowTemplate, liveRef)

    static EventsUI* ShowUI() { return InstantiateOnce("Prefabs/UI/Events/Events"); }

protected:
    void Start() override;

private:
    static void SetChallenges(RowTemplate* rows, const QList<int>& ids);
    void ShowPage(int tab);
};

}  // namespace orvane
