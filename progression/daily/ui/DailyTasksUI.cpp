/*
 * Lists the day's tasks on opening and then keeps the jackpot button in step with them. Start
 * makes one row for each task, while the button's state is worked out anew in LateUpdate and after
 * a claim. Finishing the tasks opens the jackpot; their own prizes need not be collected first.
 */
#include "progression/daily/ui/DailyTasksUI.h"

#include "progression/daily/DailyGift.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/daily/ui/DailyTaskElementUI.h"

namespace orvane {

void DailyTasksUI::Start() {
    StackedUI::Start();
    LoadTasks();
    DailyTaskController::IsAnyTaskCompleted = false;
}

void DailyTasksUI::LoadTasks() {
    for (int row = 0; const DailyTask* task : DailyTaskController::Instance->GetTodayTasks()) {
        // Reads row before the increment below, so the first task takes colour 0 and the number 1.
        const QColor color(bgColors->value(row, bgColors->first()));
        GetClonedSibling<DailyTaskElementUI>(taskRef)->SetTask(task, color, ++row);
    }
    jackpot->SetReward(DailyGift::Jackpot());
}

void DailyTasksUI::UpdateJackpotClaimButton() {
    const bool claimed = DailyTaskController::IsJackPotClaimed;
    const auto tasks = DailyTaskController::Instance->GetTodayTasks();
    canClaimJackpot = !claimed && std::ranges::all_of(tasks, &DailyTask::IsCompleted);
    jackpotClaimButtonText = claimed ? "CLAIMED" : "CLAIM";
}

void DailyTasksUI::OnButtonPressed(const QString& name) {
    if (name == "Collect") {
        jackpot->CollectReward();
        DailyTaskController::Instance->ClaimJackPot();
        UpdateJackpotClaimButton();
    }
    StackedUI::OnButtonPressed(name);
}

}  // namespace orvane
