#pragma once

#include "platform/engine/controls/Button.h"

namespace orvane {

class ToggleGroup;

/// A button that is on or off. In a group a click only ever switches it on.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Assigning it raises no event; SetOn does.
    STATE(bool, isOn)
    Ref<ToggleGroup> group;
    Event<bool> OnValueChanged;

    void SetOn(bool on);

protected:
    void OnClick() override;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void RegisterToggle(Toggle* toggle);

private:
    friend class Toggle;
    QList<Ref<Toggle>> members_;
};

}  // namespace orvane
