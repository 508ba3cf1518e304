#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Json.h"

namespace orvane {

/// The layout in which each owner has a section of its own. In the legacy layout, version 0, all
/// owners' keys stand side by side in one flat document.
inline constexpr int kSerializationVersion = 1;

/// One owner's share of the player's data.
struct SavedSection {
    /// Its entry in the cloud document.
    std::string cloudKey;
    /// Its entry in the preference store.
    QString prefKey;
    std::function<Json()> get;
    /// Null stands for the defaults. False when the map is malformed.
    std::function<bool(const Json& data, int version)> set;
    /// The owner's count of its changes, which moves whenever `get` would give another map.
    std::function<quint64()> revision;

    /// Hands the owner its data, or its defaults when it cannot read that.
    bool Load(const Json& data, int version) const;
};

/// Every section but the profile, the wallet and the joined room, in the document's order.
const std::vector<SavedSection>& SavedSections();

}  // namespace orvane
