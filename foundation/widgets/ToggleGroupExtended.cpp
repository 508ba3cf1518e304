/*
 * Turns a group of toggles into a choice by index, where a toggle's index is its place in the
 * list. Awake subscribes to each toggle, and OnToggleSelect passes the changes on as
 * OnToggleChange.
 */
#include "foundation/widgets/ToggleGroupExtended.h"

namespace orvane {

void ToggleGroupExtended::Awake() {
    if (toggles.isEmpty()) toggles = FindInChildren<Toggle>(this);
    for (Toggle* toggle : toggles) {
        RegisterToggle(toggle);
        toggle->OnValueChanged.Subscribe(this, [this, toggle](bool) { OnToggleSelect(toggle); });
    }
}

void ToggleGroupExtended::SetActive(int index) {
    for (Toggle* toggle : toggles) toggle->SetOn(false);
    // value() gives null for an index outside the list, negative ones included.
    if (Toggle* chosen = toggles.value(index)) chosen->SetOn(true);
}

int ToggleGroupExtended::GetActive() const {
    const auto on = std::ranges::find_if(toggles, [](Toggle* toggle) { return *toggle->isOn; });
    return IsActive() && on != toggles.end() ? static_cast<int>(on - toggles.begin()) : 0;
}

void ToggleGroupExtended::OnToggleSelect(Toggle* toggle) {
    // A toggle that goes off reports a change too; only the one now on is announced.
    if (toggle->isOn) OnToggleChange(static_cast<int>(toggles.indexOf(toggle)));
}

}  // namespace orvane
