#pragma once

#include <QColor>

#include "progression/daily/DailyTask.h"
#include "progression/rewards/ui/RewardElementUI.h"

namespace orvane {

/// One task's row. Its button leads to where the task is advanced, and later collects its reward.
class DailyTaskElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, title)
    STATE(QString, expiry)
    STATE(QString, description)
    STATE(QString, progressText)
    STATE(double, bar)
    STATE(QColor, bgColor)
    /// The button shows its done mark in place of its play mark.
    STATE(bool, buttonDone)
    STATE(bool, collected)
    FIELD(orvane::RewardElementUI, reward)

    /// `index` counts from 1.
    void SetTask(const DailyTask* shown, const QColor& color, int index);

    void OnButtonPressed(const QString& name) override;

protected:
    void LateUpdate() override;

private:
    void ShowProgress();

    const DailyTask* task = nullptr;
};

}  // namespace orvane
