#pragma once

#include <QColor>
#include <memory>

#include "progression/rewards/ChallengeRewards.h"

namespace orvane {

enum class EventGameType { SinglePlayer, MultiplayerCustom, Live };
enum class EventGameStatus { Started, Won, Lose };

/// A series of matches: win `TargetWin` of them before losing `MaxLoses`.
struct ChallengeInfo {
    int Id = 0;
    QString Title;
    /// Markup.
    QString Description;
    /// The sum of all milestones; shown, never granted as such.
    ChallengeRewards TotalReward;
    /// The milestones, by ascending `WinsRequired`.
    QList<ChallengeRewards> ProgressRewards;
    int TargetWin = 0;
    int Wins = 0;
    int MaxLoses = 0;
    int Loses = 0;
    bool Entered = false;
    /// Coins for each join.
    int EntryFee = 0;
    /// Cash, paid once; 0 for a challenge that is never locked.
    int UnlockCost = 0;
    EventGameType EventType = EventGameType::SinglePlayer;
    QColor BgColor;

    bool IsWon() const { return Wins >= TargetWin; }
    bool IsOver() const { return IsWon() || Loses >= MaxLoses; }
    /// The sum of the milestones that so many wins reach.
    ChallengeRewards RewardAt(int wins) const;
};

/// A joined challenge is one object, shared by its handler and the screens that show it.
using ChallengePtr = std::shared_ptr<ChallengeInfo>;

}  // namespace orvane
