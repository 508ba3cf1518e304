/*
 * Checks the due time in a step that posts itself again until it has passed; that step holds the
 * setting weakly, so replacing or dropping it ends the checks.
 */
#include "platform/device/Alarm.h"

#include "platform/engine/Loop.h"

namespace orvane {

void Alarm::Set(double realSeconds, Action action) {
    setting_ = std::make_shared<Setting>(Setting{Time::Real() + realSeconds, std::move(action)});
    Watch(setting_);
}

void Alarm::Watch(std::weak_ptr<Setting> watched) {
    Loop::Post([watched = std::move(watched)] {
        const auto setting = watched.lock();
        if (!setting) return;
        if (Time::Real() < setting->due) return Watch(watched);
        std::exchange(setting->action, {})();
    });
}

}  // namespace orvane
