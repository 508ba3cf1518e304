#pragma once

#include "foundation/news/ui/NewsUpdateElement.h"
#include "foundation/screens/BaseUI.h"

namespace orvane {

/// The pop-up that pages through the news. It is never on the screen stack.
class NewsUpdateUI : public BASE_UI(NewsUpdateUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(NewsUpdateElement, element)
    /// What grows into view.
    FIELD(QQuickItem, panel)
    /// The item shown, and how many there are; the arrows and the dots follow these.
    STATE(int, index)
    STATE(int, count)

    static NewsUpdateUI* ShowUI() { return InstantiateOnce("Prefabs/UI/NewsUpdate"); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override { setOpacity(0); }
    void Start() override;

private:
    /// False when no item is left to show.
    bool SetNewsUpdates();
    void OnArrowPressed(int dir);

    QList<NewsUpdateUnit> units_;
};

}  // namespace orvane
