#pragma once

#include "platform/cloud/CloudResult.h"

namespace orvane {

/// Settings that the server's operator edits. The active ones are kept in the data folder, so
/// they hold in a later run without a network.
class RemoteConfig : public QObject {
public:
    RemoteConfig();

    /// The values of keys that the active ones lack.
    void SetDefaults(Json defaults) { defaults_ = std::move(defaults); }
    /// Always asks the server. What comes is not used before Activate.
    Task<CloudStatus> Fetch();
    void Activate();

    // A value of the wrong type counts as absent.
    QString GetText(std::string_view key) const { return Read(key, json::AsText).value_or(""); }
    bool GetBool(std::string_view key) const { return Read(key, json::AsBool).value_or(false); }
    std::optional<qint64> GetInt64(std::string_view key) const { return Read(key, json::AsInt64); }

private:
    template <class T>
    std::optional<T> Read(std::string_view key, std::optional<T> (*convert)(const Json&)) const {
        const auto value = convert(json::Field(active_, key));
        return value ? value : convert(json::Field(defaults_, key));
    }

    Json defaults_, active_, fetched_;
};

}  // namespace orvane
