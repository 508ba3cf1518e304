/*
 * Counts a turn down against a fixed end time, tells the active player about the last seconds and
 * reports the time-out once.
 */
#include "match/table/TimerHandler.h"

#include <cmath>

#include "match/flow/GameController.h"

namespace orvane {
namespace {

constexpr int kLastSecondsOfTurn = 4;

}  // namespace

void TimerHandler::ShowTimer() {
    if (!GameController::IsTimerEnabled || isTimerRunning) return;
    timer = static_cast<int>(MaxTime);
    endTime = Time::Now() + MaxTime;
    isTimerRunning = true;
}

void TimerHandler::Update() {
    if (!isTimerRunning) return;
    // Rounding up counts 3.2 seconds as 4, so 0 is reached only when the time is up.
    const int left = static_cast<int>(std::ceil(endTime - Time::Now()));
    // The exchange stores the new count and yields the old one, so a count is reported once, not
    // on each frame.
    if (std::exchange(timer, left) != left && left <= kLastSecondsOfTurn) {
        GameController::Instance->ActivePlayer()->TurnTimerLeft(left);
    }
    if (endTime > Time::Now()) return;
    // Cleared before the call, because ShowTimer ignores a request while the flag is set.
    isTimerRunning = false;
    GameController::Instance->TimeOut();
}

}  // namespace orvane
