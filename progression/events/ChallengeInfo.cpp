#include "progression/events/ChallengeInfo.h"

namespace orvane {
namespace {

/// Keeps one line for each kind of card, in the order in which the kinds first appear.
template <class Card, class Kind>
void AddRewardLines(QList<Card>& sum, const QList<Card>& lines, Kind Card::*kind) {
    for (const Card& line : lines) {
        if (const auto same = std::ranges::find(sum, line.*kind, kind); same != sum.end()) {
            same->Amount += line.Amount;
        } else {
            sum.append(line);
        }
    }
}

}  // namespace

ChallengeRewards ChallengeInfo::RewardAt(int wins) const {
    ChallengeRewards sum;
    sum.WinsRequired = wins;
    for (const ChallengeRewards& milestone : ProgressRewards) {
        if (milestone.WinsRequired > wins) break;
        sum.Coins += milestone.Coins;
        AddRewardLines(sum.ScratchCards, milestone.ScratchCards, &ScratchCard::Id);
        AddRewardLines(sum.EmoticonCards, milestone.EmoticonCards, &EmoticonCard::Rarity);
    }
    return sum;
}

}  // namespace orvane
