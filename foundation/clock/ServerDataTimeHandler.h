#pragma once

#include <QDateTime>

#include "platform/engine/Component.h"

namespace orvane {

/// A clock that the player cannot set: the server's time at start-up, plus the real time since.
class ServerDataTimeHandler : public Component {
public:
    static inline Ref<ServerDataTimeHandler> Instance;

    /// Stays false for the whole run when the one request at start-up fails.
    bool IsDateFetched() const { return isDateFetched_; }
    /// Ends once the date is fetched or its request has failed, within a limit; the caller reads
    /// IsDateFetched to know which.
    OthersWait WaitForDate() const;
    /// In UTC; meaningful once the date is fetched.
    QDateTime Now() const;
    /// Whether a UTC day has begun since this last said so. It says so once for each day.
    bool IsNewDay(bool returnTrueOnFirstTime);

    /// Sets the clock from the value of a "date" header; one in another form changes nothing.
    void ReadDateHeader(const QString& date);

protected:
    void Awake() override { Instance = this; }
    void Start() override { StartRoutine(FetchTime()); }

private:
    Routine FetchTime();

    QDateTime serverTime{QDate(1, 1, 1), QTime(0, 0), Qt::UTC};
    double startTime = 0;
    bool isDateFetched_ = false;
    bool hasRequestEnded_ = false;
};

}  // namespace orvane
