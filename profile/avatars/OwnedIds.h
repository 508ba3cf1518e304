#pragma once

#include "platform/engine/Json.h"

namespace orvane {

/// The ids under `key` without repeats; empty when it is absent.
inline QList<int> ReadDistinctIds(JsonReader& in, std::string_view key) {
    QList<int> ids;
    if (!in.Has(key)) return ids;
    for (const int id : in.Ints(key)) {
        if (!ids.contains(id)) ids.append(id);
    }
    return ids;
}

/// The same from a map that may be absent; none when the ids are malformed.
inline std::optional<QList<int>> ParseFromDictionary(const Json& data, std::string_view key) {
    JsonReader in(data);
    const QList<int> ids = ReadDistinctIds(in, key);
    if (in.Has(key) && !in.Ok()) return std::nullopt;
    return ids;
}

}  // namespace orvane
