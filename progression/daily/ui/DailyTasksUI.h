#pragma once

#include <QColor>

#include "foundation/screens/StackedUI.h"
#include "progression/rewards/ui/RewardElementUI.h"

namespace orvane {

/// Today's tasks, and the jackpot for finishing them all.
class DailyTasksUI : public STACKED_UI(DailyTasksUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes a DailyTaskElementUI.
    FIELD(orvane::RowTemplate, taskRef)
    /// The rows' colours; rows beyond them take the first.
    STATE(QStringList, bgColors)
    FIELD(orvane::RewardElementUI, jackpot)
    STATE(bool, canClaimJackpot)
    STATE(QString, jackpotClaimButtonText)

    static DailyTasksUI* ShowUI() { return InstantiateOnce("Prefabs/UI/DailyTasks/DailyTasks"); }

    void OnButtonPressed(const QString& name) override;

protected:
    void Start() override;
    /// The last task may be finished from this very screen, by a video or a spin.
    void LateUpdate() override { UpdateJackpotClaimButton(); }

private:
    void LoadTasks();
    void UpdateJackpotClaimButton();
};

}  // namespace orvane
