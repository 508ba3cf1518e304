/*
 * Keeps fetched settings apart from the active ones until Activate, which adopts and stores them.
 */
#include "platform/cloud/RemoteConfig.h"

#include "platform/cloud/ServerCalls.h"
#include "platform/device/DataFolder.h"

namespace orvane {
namespace {

constexpr const char* kRemoteConfigFile = "remote-config.json";

}  // namespace

RemoteConfig::RemoteConfig() {
    const QByteArray stored = DataFolder::Read(kRemoteConfigFile).value_or("");
    // Both start equal, so Activate does nothing before a fetch brings a change. Without a
    // readable file, lookups fall through to the defaults.
    active_ = fetched_ = json::ParseUtf8(stored).value_or(Json());
}

Task<CloudStatus> RemoteConfig::Fetch() {
    return Transform(server_calls::Get("/v1/config"), this, [this](const CloudAnswer& answer) {
        if (answer.Ok()) fetched_ = answer.value;
        return CloudStatus{answer.error};
    });
}

void RemoteConfig::Activate() {
    if (fetched_ == active_) return;
    active_ = fetched_;
    DataFolder::Write(kRemoteConfigFile, json::DumpUtf8(active_));
}

}  // namespace orvane
