#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/WayOut.h"

namespace orvane {

/// What lies over the table: the seats' panels and the match's buttons.
class HudUI : public Component, public IWayOut {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Ref<HudUI> Instance;

    FIELD(QQuickItem, chatButton)
    /// How far the panels are below their places.
    STATE(double, panelDrop, kHiddenDrop)
    /// What the match keeps free for a notch, a system bar and the banner.
    STATE(double, topOffset)
    STATE(double, bottomOffset)

    void ShowOrHidePlayerPanels(bool visible);
    void SetOffset();
    /// Clears the table, then hides itself.
    void HideAll() { StartRoutine(Hide()); }

    void OnButtonPressed(const QString& name) override;
    void OnButtonDown() override;
    /// The quick chat closes first; then leaving the table starts at the pause screen.
    QString WayOut() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr double kHiddenDrop = 2000;

    Routine Hide();

    bool panelsVisibility = false;
    RoutineHandle slide_;
};

}  // namespace orvane
