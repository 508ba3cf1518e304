/*
 * Checks a clock that takes its time from the server, either fetched while the test waits or read
 * straight from an HTTP date header. The cases cover how it runs on after a fetch, which header
 * texts it accepts, and how it compares a date with the day stored under LastLogin.
 */
#include "foundation/clock/ServerDataTimeHandler.h"
#include "foundation/prefs/AppPrefs.h"
#include "tests/fixtures/GameTest.h"

namespace orvane::test {
namespace {

class ServerClock : public EngineTest {
protected:
    static ServerDataTimeHandler& NewClock() {
        return *AddComponent<ServerDataTimeHandler>(Stage::Persistent());
    }
};

TEST_F(ServerClock, FollowsTheServerAndRealTimeButNotTheDevice) {
    WriteFile(dataDir_ / "server-clock", "864000");
    ServerDataTimeHandler& clock = NewClock();
    WaitUntil([&] { return clock.IsDateFetched(); });
    const QDateTime fetched = clock.Now();
    EXPECT_NEAR(QDateTime::currentDateTimeUtc().secsTo(fetched), 864000, 3600);

    Do({{"do", "clock"}, {"seconds", 86400}});
    Time::Scale = 0;
    Advance(3);
    // The device clock has jumped by 86400 seconds and game time stands still, so just the three
    // seconds of real time may show, as 3000 ms.
    EXPECT_NEAR(fetched.msecsTo(clock.Now()), 3000, 2);
}

TEST_F(ServerClock, ReadsOnlyTheHttpFormOfADate) {
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ServerDataTimeHandler& clock = NewClock();
    for (const char* bad :
         {"", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 CET"}) {
        clock.ReadDateHeader(bad);
    }
    EXPECT_FALSE(clock.IsDateFetched() || clock.IsNewDay(true) || AppPrefs::HasKey("LastLogin"));

    // That hour does not exist in the device's zone.
    clock.ReadDateHeader("Sun, 29 Mar 2026 02:30:00 GMT");
    EXPECT_EQ(clock.Now().toString(Qt::ISODate), "2026-03-29T02:30:00Z");
}

TEST_F(ServerClock, ReportsEachNewDayOnce) {
    ServerDataTimeHandler& clock = NewClock();
    // The fourth row steps back to an earlier day, which must not count as new. The last crosses
    // into a new year, where comparing day numbers within the year would fail.
    const std::pair<const char*, bool> checks[] = {
        {"Wed, 30 Dec 2026 23:59:00 GMT", false}, {"Thu, 31 Dec 2026 00:01:00 GMT", true},
        {"Thu, 31 Dec 2026 00:05:00 GMT", false}, {"Wed, 30 Dec 2026 12:00:00 GMT", false},
        {"Fri, 01 Jan 2027 00:00:00 GMT", true},
    };
    for (const auto& [date, isNew] : checks) {
        clock.ReadDateHeader(date);
        EXPECT_EQ(clock.IsNewDay(false), isNew) << date;
    }
    AppPrefs::SetString("LastLogin", "");
    EXPECT_TRUE(clock.IsNewDay(true));
    // This is the last date read, midnight UTC on 1 January 2027, in milliseconds since 1970.
    EXPECT_EQ(AppPrefs::GetString("LastLogin"), "1798761600000");
}

}  // namespace
}  // namespace orvane::test
