/*
 * Adds progress in 64 bits and clamps it to the int range: 2147483640 plus 100 becomes 2147483647
 * instead of overflowing.
 */
#include "progression/daily/DailyTask.h"

#include "progression/daily/DailyTaskController.h"

namespace orvane {

void DailyTask::Reset() {
    Progress = 0;
    IsPrizeCollected = false;
}

void DailyTask::AddProgress(int amount) {
    Progress = std::clamp<qint64>(qint64{Progress} + amount, 0, std::numeric_limits<int>::max());
    if (IsCompleted()) DailyTaskController::IsAnyTaskCompleted = true;
}

}  // namespace orvane
