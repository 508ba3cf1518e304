#pragma once

#include "platform/engine/Ref.h"

namespace orvane {

struct MapLocationRewards {
    int Coins = 0;
    /// An avatar frame's id.
    int Frame = 0;
};

/// A place on the map, which pays each time that it has gathered its wins.
struct MapLocation {
    /// Its position in the country.
    int Id = 0;
    int WinsRequired = 0;
    /// Coins for each match.
    int EntryFee = 0;
    /// Gathered towards the next completion.
    int Wins = 0;
    MapLocationRewards Rewards;
    int CompleteCounter = 0;

    bool WasCompleted() const { return CompleteCounter > 0; }
    /// "12/15".
    QString WinsText() const { return QString("%1/%2").arg(Wins).arg(WinsRequired); }

    void AddWin();
    /// With enough wins it completes the location once, pays, and runs `then` when the pop-up that
    /// says so has closed. Otherwise `then` runs at once.
    void CheckForReward(Action then);

    /// The saved form: "3-1" is three wins after one completion.
    QString ToString() const;
    /// False when a part is no number.
    bool FromString(const QString& text);
};

}  // namespace orvane
