/*
 * Holds a busy token of the loop from Begin until End or the end of patience; the set of silent
 * hosts is shared by all requests.
 */
#include "platform/device/InFlight.h"

#include <QSet>

namespace orvane {
namespace {

constexpr int kPatienceMilliseconds = 8000;

QSet<QString> silentHosts;

}  // namespace

InFlight::InFlight(const QUrl& host) : host_(host.authority()) {
    patience_.setSingleShot(true);
    patience_.setInterval(kPatienceMilliseconds);
    patience_.callOnTimeout([this] {
        silentHosts.insert(host_);
        End();
    });
}

void InFlight::Begin() {
    if (busy_ || silentHosts.contains(host_)) return;
    busy_ = Loop::Busy();
    patience_.start();
}

void InFlight::End() {
    busy_.reset();
    patience_.stop();
}

void InFlight::Heard() {
    silentHosts.remove(host_);
    // Restarts the full 8 seconds, but only while still waiting.
    if (busy_) patience_.start();
}

}  // namespace orvane
