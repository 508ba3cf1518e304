/*
 * Switches toggles and, in a group, turns the others off before the new one reports its change.
 */
#include "platform/engine/controls/Toggle.h"

namespace orvane {

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    isOn = on;
    if (on && group) {
        for (Toggle* other : QList(group->members_)) {
            if (other && other != this) other->SetOn(false);
        }
    }
    OnValueChanged(on);
}

// In a group, a click on the toggle that is already on changes nothing.
void Toggle::OnClick() { SetOn(group || !isOn); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    members_.append(toggle);
    toggle->group = this;
}

}  // namespace orvane
