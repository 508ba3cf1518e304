/*
 * Shows one task and makes its button either lead to the task or collect its reward. SetTask binds
 * a task that the controller owns, and LateUpdate keeps copying its progress into the row, so the
 * controller's changes appear without a signal. Until a task is bound, LateUpdate does nothing.
 */
#include "progression/daily/ui/DailyTaskElementUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/menu/MainMenuUI.h"
#include "progression/daily/DailyTaskController.h"

namespace orvane {

void DailyTaskElementUI::SetTask(const DailyTask* shown, const QColor& color, int index) {
    task = shown;
    bgColor = color;
    title = "TASK #" + QString::number(index);
    description = task->Title;
    reward->SetReward(task->Reward);
    ShowProgress();
}

void DailyTaskElementUI::ShowProgress() {
    progressText = QString("PROGRESS: %1/%2").arg(task->Progress).arg(task->Target);
    // The cast keeps the fraction: 3 of 4 gives 0.75, where whole division would give 0.
    bar = static_cast<double>(task->Progress) / task->Target;
    collected = task->IsPrizeCollected;
    buttonDone = task->IsPrizeCollected || task->IsCompleted();
}

void DailyTaskElementUI::LateUpdate() {
    if (!task) return;
    ShowProgress();
    expiry = MainMenuUI::Instance->GetDailyTimerLeft();
}

void DailyTaskElementUI::OnButtonPressed(const QString&) {
    if (!task->IsCompleted()) return Invoke(task->OnEnter);
    reward->CollectReward();
    DailyTaskController::Instance->CollectPrize(*task);
    ShowProgress();
    AnalyticsController::LogEvent("RewardCollected_" + task->Id);
}

}  // namespace orvane
