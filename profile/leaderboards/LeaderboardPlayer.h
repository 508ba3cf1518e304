#pragma once

#include <functional>

#include "profile/ProfileInfo.h"

namespace orvane {

/// One entry of a board.
struct LeaderboardPlayer {
    QString uid;
    ProfileInfo profile;
    int wins = 0;

    Json ToDictionary() const;
    static std::optional<LeaderboardPlayer> FromDictionary(const Json& data);
};

/// A board from its first rank down.
using Ranking = QList<LeaderboardPlayer>;
/// Gets none for a period without a document, and when the read fails.
using RankingCallback = std::function<void(const std::optional<Ranking>&)>;

}  // namespace orvane
