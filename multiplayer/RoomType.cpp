/*
 * Carries the shared match settings between the static rules of GameRulesManager and their
 * three-digit text.
 */
#include "multiplayer/RoomType.h"

namespace orvane {

RoomType RoomType::Current() {
    return {GameRulesManager::IsWildCardEnabled, GameRulesManager::TeamType,
            GameRulesManager::Mode};
}

std::optional<RoomType> RoomType::Parse(const QString& text) {
    using enum GameRulesManager::GameMode;
    if (text.size() != 3 || text[1] < u'0' || text[1] > u'2') return std::nullopt;
    // For example, "120" gives jokers on, seating value 2 and mode Default.
    return RoomType{text[0] == u'1', GameRulesManager::PlayerTeamType(text[1].digitValue()),
                    text[2] == u'0' ? Default : (text[2] == u'1' ? Custom : LAN)};
}

QString RoomType::ToText() const {
    // For Parse to read this back, Default must be 0 and Custom 1 in the enum.
    return QString("%1%2%3").arg(int(hasJokers)).arg(int(seating)).arg(int(mode));
}

void RoomType::Apply() const {
    GameRulesManager::IsWildCardEnabled = hasJokers;
    GameRulesManager::TeamType = seating;
    GameRulesManager::Mode = mode;
}

}  // namespace orvane
