#pragma once

#include "platform/engine/Revision.h"
#include "progression/map/MapCountry.h"

namespace orvane {

/// Owns the progress through the countries of "Catalogues/Map". It never saves by itself.
class MapHandler : public Component {
public:
    static inline Ref<MapHandler> Instance;
    /// From the start of a location's match until the main menu starts again.
    static inline MapLocation* PlayingLocation = nullptr;

    /// Countries and locations keep their addresses for as long as the handler lives, so a save
    /// that arrives during a match or under an open screen leaves nothing dangling.
    std::vector<MapCountry>& GetMapCountries() { return Countries; }
    /// Goes back to a new player's map.
    void CreateCountries() { TakeProgress(table_); }

    /// Moves with every change of progress.
    const Revision& Changes() const { return changes_; }
    /// Countries and locations change in place, and mark it here.
    void MarkChanged() { changes_.Bump(); }

    Json GetMapData(Json data = {}) const;
    /// Null gives a new player's map. A malformed section is refused, and nothing changes.
    bool SetMapData(const Json& data, int serializationVersion);

protected:
    void Awake() override;

private:
    void TakeProgress(const std::vector<MapCountry>& countries);

    std::vector<MapCountry> table_;
    std::vector<MapCountry> Countries;
    Revision changes_;
};

}  // namespace orvane
