// The names of the boards' periods and the time that is left of them, all in UTC.

#include "foundation/clock/ServerDataTimeHandler.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"

namespace orvane {

QString CloudLeaderboardHandler::GetYearMonthDayCombined(const QDateTime& date) {
    const QDate day = date.date();
    // The zero padding makes the order of the strings the order of the dates, which the comparison
    // with CurrentTime in UnsettledPeriods relies on.
    return QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day());
}

int CloudLeaderboardHandler::GetIso8601WeekOfYear(const QDateTime& date) {
    int weekYear = 0;
    const int week = date.date().weekNumber(&weekYear);
    // 30 December 2024 is in ISO week 1 of 2025, so it becomes week 53 and keeps the key "202453".
    return weekYear > date.date().year() ? 53 : week;
}

QString CloudLeaderboardHandler::GetYearWeekCombined(const QDateTime& date) {
    const int week = GetIso8601WeekOfYear(date);
    // 1 January 2023 is still in ISO week 52 of 2022, so its key is "202252".
    const bool endsLastYear = week > 51 && date.date().dayOfYear() < 7;
    return QString::asprintf("%04d%02d", date.date().year() - (endsLastYear ? 1 : 0), week);
}

QString CloudLeaderboardHandler::GetPeriodKey(BoardPeriod period, const QDateTime& date) {
    return period == BoardPeriod::Daily ? GetYearMonthDayCombined(date) : GetYearWeekCombined(date);
}

double CloudLeaderboardHandler::GetTimeLeft(BoardPeriod period) {
    const ServerDataTimeHandler* clock = ServerDataTimeHandler::Instance;
    if (!clock->IsDateFetched()) return 0;
    const QDateTime now = clock->Now();
    // Looks for the first day with another key, so a week cut short by the new year needs no
    // special case. On an ordinary Wednesday at 18:00 the weekly result is 5 * 86400 - 64800 =
    // 367200.
    int days = 1;
    while (GetPeriodKey(period, now.addDays(days)) == GetPeriodKey(period, now)) ++days;
    constexpr int kSecondsInDay = 86400;
    return days * kSecondsInDay - now.time().msecsSinceStartOfDay() / 1000;
}

}  // namespace orvane
