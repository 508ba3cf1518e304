#pragma once

#include "platform/engine/controls/PointerArea.h"

namespace orvane {

/// Reports a click, by its object name, to the OnButtonPressed of the component around it.
class Button : public PointerArea {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised as the button goes down.
    Event<> OnDown;

    /// What a tap on it does, for a key that stands in for the tap.
    void Click() {
        OnPointerDown({});
        OnClick();
    }

protected:
    void OnPointerDown(QPointF) override {
        OnDown();
        OnButtonDown();
    }
    void OnClick() override { OnButtonPressed(objectName()); }
};

}  // namespace orvane
