/*
 * Keeps at most one ServerSocket and replaces it after each loss. Dial opens it and forwards its
 * events; when it ends, Lost drops it and sets the alarm that dials again.
 */
#include "platform/cloud/Connection.h"

#include <QRandomGenerator>
#include <cmath>

#include "platform/cloud/ServerSocket.h"
#include "platform/device/Network.h"

namespace orvane {

void Connection::Dial() {
    if (socket_) return;
    retry_.Cancel();
    socket_ = ServerSocket::Open();
    socket_->OnOpened.Subscribe(this, [this] {
        failures_ = 0;
        Network::SetReachable(true);
        OnOpened();
    });
    socket_->OnEvent.Subscribe(
        this, [this](const QString& name, const Json& event) { OnEvent(name, event); });
    socket_->OnEnded.Subscribe(this, &Connection::Lost);
    // Raised only once socket_ is set: subscribers send requests from here, and Request would
    // otherwise dial again.
    OnNewSocket();
}

void Connection::Redial() {
    if (socket_) socket_->Close();
}

Task<CloudAnswer> Connection::Request(const char* operation, Json request) {
    Dial();
    return socket_->Request(operation, std::move(request));
}

void Connection::Tell(const char* operation, Json request) {
    if (socket_) socket_->Request(operation, std::move(request));
}

void Connection::Lost() {
    constexpr double kFirstRetrySeconds = 0.5, kLongestRetrySeconds = 3;
    socket_.reset();
    Network::SetReachable(false);
    retry_.Set(BackOff(++failures_, kFirstRetrySeconds, kLongestRetrySeconds), [this] { Dial(); });
}

double BackOff(int failures, double first, double longest) {
    // With 0.5 and 3, the third failure gives 2 and the fourth 4, cut to 3; the wait is then
    // between half of that and all of it.
    const double full = std::min(longest, std::ldexp(first, std::min(failures - 1, 20)));
    // Not the game's generator: a seeded run must not depend on how often the network failed.
    return full * (0.5 + QRandomGenerator::global()->bounded(0.5));
}

}  // namespace orvane
