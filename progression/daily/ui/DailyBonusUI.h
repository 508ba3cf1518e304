#pragma once

#include "foundation/screens/StackedUI.h"
#include "progression/daily/DailyGift.h"

namespace orvane {

/// The cycle of daily gifts. It moves on only when the player collects, so no day is ever missed.
class DailyBonusUI : public STACKED_UI(DailyBonusUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The contents of each day's gift.
    STATE(QVariantList, gifts)
    STATE(QStringList, buttonTexts)
    /// The days before this one are collected.
    STATE(int, nextDay)
    STATE(bool, canCollect)

    static DailyBonusUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/DailyBonus"); }
    /// Opens the cycle as it stands, without moving on a day.
    static void ShowTodaysBonus() {
        if (DailyBonusUI* bonus = ShowUI()) bonus->TodayReward();
    }
    /// Today's bonus waits to be collected.
    static bool IsWaiting();

    /// For a new server day: offers the day after the last one collected.
    void NextDayReward();
    /// Shows the cycle as it stands.
    void TodayReward();

    void OnButtonPressed(const QString& name) override;

protected:
    void Awake() override;

private:
    void OnCollectPressed();
    int DayAfterLastCollected() const;

    const QList<DailyGift> days_ = DailyGift::BonusDays();
};

}  // namespace orvane
