#pragma once

#include <QMap>

#include "match/flow/GameRulesManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Revision.h"

namespace orvane {

/// Matches played and won by kind, and how often each challenge was joined and completed.
struct PlayStatistics {
    struct Challenge {
        int played = 0;
        int won = 0;
        bool operator==(const Challenge&) const = default;
    };

    int SinglePlayerPlayed = 0, SinglePlayerWon = 0;
    int MultiplayerPlayed = 0, MultiplayerWon = 0;
    int PrivatePlayed = 0, PrivateWon = 0;
    int LanPlayed = 0, LanWon = 0;
    /// By challenge id.
    QMap<int, Challenge> EventsStats;

    qint64 TotalPlayed() const {
        return qint64{SinglePlayerPlayed} + MultiplayerPlayed + PrivatePlayed + LanPlayed;
    }
    bool operator==(const PlayStatistics&) const = default;
};

/// Counts the player's statistics and owns their saved section.
class StatsHandler : public Component, private PlayStatistics {
public:
    static inline Ref<StatsHandler> Instance;

    const PlayStatistics& Statistics() const { return *this; }
    /// Moves with every count.
    const Revision& Changes() const { return changes_; }

    void AddGamePlayed(bool isSingle, GameRulesManager::GameMode gameMode);
    void AddGameWon(bool isSingle, GameRulesManager::GameMode gameMode);
    void AddEventPlayed(int id);
    void AddEventWon(int id);

    Json GetData(Json data = {}) const;
    /// False, and nothing changes, when the section is malformed.
    bool SetData(const Json& data, int serializationVersion);

protected:
    void Awake() override { Instance = this; }

private:
    void CountOneMore(int& counter);

    Revision changes_;
};

}  // namespace orvane
