#pragma once

#include <optional>

#include "match/flow/GameRulesManager.h"

namespace orvane {

/// The settings that the devices of a match must share. They travel as three digits: jokers,
/// seating, mode.
struct RoomType {
    bool hasJokers = false;
    GameRulesManager::PlayerTeamType seating = {};
    GameRulesManager::GameMode mode = {};

    static RoomType Current();
    static std::optional<RoomType> Parse(const QString& text);

    QString ToText() const;
    int SeatCount() const { return seating == GameRulesManager::PlayerTeamType::Players2 ? 2 : 4; }
    /// Makes these the settings of the next match.
    void Apply() const;
};

}  // namespace orvane
