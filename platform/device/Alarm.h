#pragma once

#include <memory>

#include "platform/engine/Ref.h"

namespace orvane {

/// Runs an action later, at the start of a frame. It follows the engine's real time, so time-outs
/// and retries obey the virtual clock of the tests. Destroying it cancels it.
class Alarm {
public:
    Alarm() = default;
    Alarm(const Alarm&) = delete;

    /// Replaces whatever was set before.
    void Set(double realSeconds, Action action);
    void Cancel() { setting_.reset(); }

private:
    struct Setting {
        double due;
        Action action;
    };
    static void Watch(std::weak_ptr<Setting> watched);

    std::shared_ptr<Setting> setting_;
};

}  // namespace orvane
