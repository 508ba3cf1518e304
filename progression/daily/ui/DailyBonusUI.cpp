/*
 * Keeps the cycle of gifts as two stored day numbers, the day on offer and the day last collected.
 * NextDayReward writes the first, collecting writes the second, and a gift waits while they
 * differ. TodayReward has to follow either write, since it works the screen's fields out from the
 * store.
 */
#include "progression/daily/ui/DailyBonusUI.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/prefs/AppPrefs.h"
#include "progression/rewards/ui/SpinWheelUI.h"

namespace orvane {
namespace {

// Both are -1 until there has been such a day.
int TodayBonusDay() { return AppPrefs::GetInt("TodayBonusDay", -1); }
int LastCollectedBonusDay() { return AppPrefs::GetInt("LastCollectedBonusDay", -1); }

}  // namespace

bool DailyBonusUI::IsWaiting() {
    return TodayBonusDay() != -1 && TodayBonusDay() != LastCollectedBonusDay();
}

void DailyBonusUI::Awake() {
    QVariantList contents;
    for (const DailyGift& day : days_) contents.append(QVariant(day.Contents()));
    gifts = contents;
}

// Days count from 0 and wrap: with seven days, 2 gives 3, while 6 or -1 gives 0.
int DailyBonusUI::DayAfterLastCollected() const {
    const int last = LastCollectedBonusDay();
    return last >= 0 && last < days_.size() - 1 ? last + 1 : 0;
}

void DailyBonusUI::NextDayReward() {
    AppPrefs::SetInt("TodayBonusDay", DayAfterLastCollected());
    TodayReward();
}

void DailyBonusUI::TodayReward() {
    canCollect = IsWaiting();
    // With day 2 waiting, days 0 and 1 show as collected; once it is taken, nextDay becomes 3 and
    // no day is on offer.
    nextDay = TodayBonusDay() + (canCollect ? 0 : 1);
    QStringList texts;
    for (int day = 0; day < days_.size(); ++day) {
        const bool isOffered = canCollect && day == nextDay;
        texts.append(day < nextDay ? "COLLECTED" : isOffered ? "COLLECT" : "WAIT FOR IT");
    }
    buttonTexts = texts;
}

void DailyBonusUI::OnButtonPressed(const QString& name) {
    if (name == "Collect") OnCollectPressed();
    if (name == "Close" && AppPrefs::GetInt("FreeSpinAvailable") == 1) SpinWheelUI::ShowUI();
    StackedUI::OnButtonPressed(name);
}

void DailyBonusUI::OnCollectPressed() {
    if (!IsWaiting()) return;
    // Read before the write below, which would move the result on to the following day.
    const int day = DayAfterLastCollected();
    AppPrefs::SetInt("LastCollectedBonusDay", day);
    days_[day].Grant(DailyGift::Order::CurrenciesFirst);
    AnalyticsController::LogEvent("DailyBonusCollected_" + QString::number(day));
    TodayReward();
}

}  // namespace orvane
