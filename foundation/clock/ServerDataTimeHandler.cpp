#include "foundation/clock/ServerDataTimeHandler.h"

#include <QLocale>

#include "foundation/BuildSettings.h"
#include "foundation/backend/ServerHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "platform/device/Http.h"
#include "platform/device/Network.h"
#include "platform/engine/Log.h"

namespace orvane {
namespace {

constexpr const char* kLastLoginKey = "LastLogin";
/// The request has a limit of its own; this one holds even where it never ends.
constexpr double kSecondsForDate = 20;

void TellTimeUnknown(const QString& reason) {
    Log::Warning("The server's time is unknown, so the daily rewards wait until the next start: " +
                 reason + ".");
}

}  // namespace

QDateTime ServerDataTimeHandler::Now() const {
    return serverTime.addMSecs(qRound64((Time::Real() - startTime) * 1000));
}

bool ServerDataTimeHandler::IsNewDay(bool returnTrueOnFirstTime) {
    if (!isDateFetched_) return false;
    const QDateTime now = Now();
    bool hasStamp = false;
    const quint64 stamp = AppPrefs::GetString(kLastLoginKey).toULongLong(&hasStamp);
    const QDate last = ServerHandler::FromUnixTime(stamp).date(), today = now.date();
    if (hasStamp && last.dayOfYear() >= today.dayOfYear() && last.year() >= today.year()) {
        return false;
    }
    AppPrefs::SetString(kLastLoginKey, QString::number(ServerHandler::ToUnixTime(now)));
    return hasStamp || returnTrueOnFirstTime;
}

void ServerDataTimeHandler::ReadDateHeader(const QString& date) {
    // Day and time are read apart: together Qt reads them as local time, and so refuses the hour
    // that the device's zone skips in spring.
    const QDate day = QLocale::c().toDate(date.section(' ', 0, 3), "ddd, dd MMM yyyy");
    const QTime time = QLocale::c().toTime(date.section(' ', 4), "HH:mm:ss 'GMT'");
    if (!day.isValid() || !time.isValid()) {
        return TellTimeUnknown("the server sent no readable date");
    }
    serverTime = QDateTime(day, time, Qt::UTC);
    startTime = Time::Real();
    isDateFetched_ = true;
}

OthersWait ServerDataTimeHandler::WaitForDate() const {
    return WaitForOthers(
        [this] { return isDateFetched_ || hasRequestEnded_; }, kSecondsForDate,
        [] { Log::Warning("The server has not sent its time yet; the game goes on without it."); });
}

Routine ServerDataTimeHandler::FetchTime() {
    // A game without a server has been told why, and has nobody to ask.
    if (!Network::HasServer()) {
        hasRequestEnded_ = true;
        co_return;
    }
    const auto request = http::Get(build_settings::ClockAddress());
    AWAIT(request);
    hasRequestEnded_ = true;
    const HttpResponse& response = request.Result();
    if (response.status == 0) {
        TellTimeUnknown(response.error);
    } else {
        ReadDateHeader(response.headers.value("date"));
    }
}

}  // namespace orvane
