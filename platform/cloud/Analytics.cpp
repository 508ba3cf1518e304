/*
 * Queues event names and posts them in batches, one request at a time. SendAfter arms the alarm,
 * Send posts, and the answer leads back to SendAfter until nothing waits; `sending_` stays set
 * throughout, so LogEvent starts no second round.
 */
#include "platform/cloud/Analytics.h"

#include "platform/cloud/ServerCalls.h"

namespace orvane {
namespace {

constexpr qsizetype kEventsPerBatch = 100, kMostWaitingEvents = 1000;
constexpr double kResendSeconds = 30;

}  // namespace

void Analytics::LogEvent(const QString& name) {
    OnLogged(name);
    // Some names come from feeds, and one that the server refuses would cost the whole batch.
    if (!server_calls::IsName(name)) return;
    waiting_.append(name);
    if (waiting_.size() > kMostWaitingEvents) waiting_.removeFirst();
    if (!sending_) SendAfter(0);
}

void Analytics::SendAfter(double seconds) {
    sending_ = !waiting_.isEmpty();
    if (sending_) next_.Set(seconds, [this] { Send(); });
}

void Analytics::Send() {
    const QStringList batch = waiting_.mid(0, kEventsPerBatch);
    // Taken out before the answer, so trimming in LogEvent cannot touch a batch under way.
    waiting_.remove(0, batch.size());
    const Json body{{"events", std::vector(batch.begin(), batch.end())}};
    server_calls::Post("/v1/analytics", body).Then(this, [this, batch](const CloudStatus& status) {
        // A lasting refusal drops the batch, as success does.
        if (!status.IsTransient()) return SendAfter(0);
        waiting_ = batch + waiting_;
        // With 100 put back before 950, the oldest 50 go.
        waiting_.remove(0, std::max<qsizetype>(0, waiting_.size() - kMostWaitingEvents));
        SendAfter(kResendSeconds);
    });
}

}  // namespace orvane
