#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// A two-state button made of three objects: a button shown while it is on, one shown while it is
/// off, and an overlay shown while it is disabled. Pressing the visible button switches it.
class ButtonToggler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using BooleanEvent = Event<bool>;

    FIELD(QQuickItem, on)
    FIELD(QQuickItem, off)
    FIELD(QQuickItem, disabled)
    BooleanEvent OnToggle;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) {
        isOn = value;
        on->setVisible(isOn);
        off->setVisible(!isOn);
    }

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) {
        interactable = value;
        disabled->setVisible(!interactable);
    }

    void OnButtonPressed(const QString&) override {
        if (!interactable) return;
        SetIsOn(!isOn);
        OnToggle(isOn);
    }

protected:
    void Awake() override {
        isOn = on->isVisible();
        interactable = !disabled->isVisible();
    }

private:
    bool isOn = false;
    bool interactable = true;
};

}  // namespace orvane
