#pragma once

#include "platform/engine/Json.h"

namespace orvane {

/// The ids under `key` without repeats: empty when it is absent, none when they are malformed.
inline std::optional<QList<int>> ParseFromDictionary(const Json& data, std::string_view key) {
    JsonReader in(data);
    QList<int> ids;
    if (!in.Has(key)) return ids;
    for (const int id : in.Ints(key)) {
        if (!ids.contains(id)) ids.append(id);
    }
    if (!in.Ok()) return std::nullopt;
    return ids;
}

}  // namespace orvane
