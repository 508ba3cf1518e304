/*
 * Counts wins at a location, exchanges enough of them for a completion with its reward, and reads
 * and writes both counters as text. AddWin only counts; the completion waits for CheckForReward.
 * Both mark the map as changed when they alter a counter.
 */
#include "progression/map/MapLocation.h"

#include "foundation/wallet/Global.h"
#include "profile/avatars/AvatarFrameHandler.h"
#include "profile/leaderboards/CloudLeaderboardHandler.h"
#include "progression/map/MapHandler.h"
#include "progression/map/ui/MapRewardPopup.h"

namespace orvane {

void MapLocation::AddWin() {
    CloudLeaderboardHandler::Instance->AddWin(2, 1);
    ++Wins;
    MapHandler::Instance->MarkChanged();
}

void MapLocation::CheckForReward(Action then) {
    if (Wins < WinsRequired) return Invoke(then);
    // Surplus wins carry over: with 5 required, 7 wins become 2 and the counter rises by one. A
    // single call completes the location once, even if enough wins remain for another.
    Wins -= WinsRequired;
    ++CompleteCounter;
    MapHandler::Instance->MarkChanged();
    Global::CreditCurrency(Global::CurrencyType::Coins, Rewards.Coins);
    AvatarFrameHandler::Instance->PurchaseFrame(Rewards.Frame);
    if (MapRewardPopup* shown = MapRewardPopup::ShowUI())
        shown->SetReward(Rewards)->onDestroyAction = std::move(then);
}

QString MapLocation::ToString() const { return QString("%1-%2").arg(Wins).arg(CompleteCounter); }

bool MapLocation::FromString(const QString& text) {
    // An empty text means that nothing was saved for this location, so its fields keep their
    // values and the read succeeds.
    if (text.isEmpty()) return true;
    const QStringList parts = text.split('-');
    // The counter may be missing: "3" sets the wins and leaves CompleteCounter alone. "3-x" fails.
    bool hasWins = false, hasCounter = true;
    Wins = parts[0].toInt(&hasWins);
    if (parts.size() > 1) CompleteCounter = parts[1].toInt(&hasCounter);
    return hasWins && hasCounter;
}

}  // namespace orvane
