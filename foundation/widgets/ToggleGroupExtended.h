#pragma once

#include "platform/engine/controls/Toggle.h"

namespace orvane {

/// A choice of one among its toggles, by index.
class ToggleGroupExtended : public ToggleGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    using ToggleGroupEvent = Event<int>;

    /// Left empty, it becomes every toggle inside the group.
    FIELD_LIST(orvane::Toggle, toggles)
    ToggleGroupEvent OnToggleChange;

    /// An index without a toggle leaves them all off.
    void SetActive(int index);
    /// Would be taken for an index; show and hide the group with setVisible.
    void SetActive(bool) = delete;
    /// 0 when none is on or the group is hidden.
    int GetActive() const;
    void OnToggleSelect(Toggle* toggle);

protected:
    void Awake() override;
};

}  // namespace orvane
