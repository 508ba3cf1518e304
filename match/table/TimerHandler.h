#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// Times the draw and the discard of a turn together, on game time.
class TimerHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double MaxTime = 15;
    static inline Ref<TimerHandler> Instance;

    /// Starts timing, unless a turn is being timed already or timers are off.
    void ShowTimer();
    void HideTimer() { isTimerRunning = false; }
    bool IsTimerActive() const { return isTimerRunning; }
    /// The fraction of the turn that is left; negative once it has expired.
    double GetTimerNormalized() const { return (endTime - Time::Now()) / MaxTime; }

protected:
    void Awake() override { Instance = this; }
    void Update() override;

private:
    double endTime = 0;
    /// Whole seconds left, as last counted.
    int timer = 0;
    bool isTimerRunning = false;
};

}  // namespace orvane
