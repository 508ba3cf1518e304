// The experience that a match gives: stored at once, then shown level by level.

#include "foundation/text/StringFormatMethods.h"
#include "match/ui/GameOverUI.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Tween.h"
#include "profile/ProfileHandler.h"
#include "progression/items/InventoryHandler.h"
#include "progression/rewards/ui/RewardPopupUI.h"

namespace orvane {
namespace {

constexpr double kExpPauseSeconds = 0.5, kExpFillSeconds = 0.5;

/// A bar that is exactly full stays at its level.
bool PassesLevel(int exp, int level) { return exp > ProfileHandler::GetTargetExp(level); }

}  // namespace

QString GameOverUI::GetLevelString(int level) {
    return QString("Lv. <color=#E2CF71><b>%1</b></color>").arg(level);
}

QString GameOverUI::GetExpString(int exp, int target) {
    return "XP. <color=#E2CF71>" + StringFormatMethods::CommaFormatted(exp) + "</color> of " +
           StringFormatMethods::CommaFormatted(target);
}

// The profile gets its final level and experience here, while ExpProgress works on copies of the
// old values and replays the gain for the player.
bool GameOverUI::AddExperience(int points) {
    ProfileInfo& profile = ProfileHandler::Instance->Profile;
    const int oldLevel = profile.level;
    // Caps the gain so that the sum below fits an int: 5 short of the maximum, a gain of 20
    // becomes 5. A negative exp counts as 0, as subtracting it would itself overflow.
    points = std::min(points, std::numeric_limits<int>::max() - std::max(profile.exp, 0));
    ShowLevel(profile.level, profile.exp);
    // Started before the loop below, so that it receives the level and experience from before the
    // match.
    expProgress_ = StartRoutine(ExpProgress(points, profile.level, profile.exp));
    // With targets of 100 at level 3 and 150 at level 4, 80 + 200 = 280 leaves 180 at level 4,
    // then 30 at level 5: two level-ups.
    for (profile.exp += points; PassesLevel(profile.exp, profile.level); ++profile.level) {
        profile.exp -= ProfileHandler::GetTargetExp(profile.level);
    }
    unshownLevelUps_ = profile.level - oldLevel;
    // Paid with the levels, in the same save: the pop-ups only show the cards.
    if (unshownLevelUps_ > 0) {
        InventoryHandler::Instance->PurchaseItem(InventoryHandler::C_LegendaryScratch,
                                                 unshownLevelUps_);
    }
    Loop::OnLeaving.Subscribe(this, &GameOverUI::SettleLevelUps);
    return unshownLevelUps_ > 0;
}

// Cuts the replay short and jumps to the stored result. It runs when the app is left and when the
// screen is destroyed, and does nothing once no level-up is waiting.
void GameOverUI::SettleLevelUps() {
    if (unshownLevelUps_ == 0) return;
    expProgress_.Stop();
    unshownLevelUps_ = 0;
    const ProfileInfo& profile = ProfileHandler::Instance->Profile;
    ShowLevel(profile.level, profile.exp);
    owesReward = false;
}

void GameOverUI::ShowLevel(int level, int exp) {
    levelText = GetLevelString(level);
    expText = GetExpString(exp, ProfileHandler::GetTargetExp(level));
    // Both parts of the bar start level; SetExpBar then moves only expBarInc, so the gain stands
    // out from expBar.
    expBarInc = expBar = ProfileHandler::GetExpFill(exp, level);
}

Routine GameOverUI::ExpProgress(int points, int level, int myExp) {
    int newExp = myExp + points;
    owesReward = PassesLevel(newExp, level);
    // The pause also lets AddExperience set unshownLevelUps_ before the loop below counts it down.
    AWAIT(Seconds(kExpPauseSeconds));
    while (PassesLevel(newExp, level)) {
        const int target = ProfileHandler::GetTargetExp(level);
        // Only the first bar starts at the old experience. For 80 + 200 with targets of 100 and
        // 150, the fills run 80 to 100, 0 to 150 and, after the loop, 0 to 30.
        AWAIT(SetExpBar(std::exchange(myExp, 0), target, level));
        newExp -= target;
        ++level;
        --unshownLevelUps_;
        // Without a pop-up the replay goes straight on to the next level.
        if (RewardPopupUI* reward = RewardPopupUI::ShowUI()) {
            AWAIT(reward->SetLevelUpReward(level)->WaitTillClose());
        }
        ShowLevel(level, 0);
    }
    owesReward = false;
    AWAIT(SetExpBar(myExp, newExp, level));
}

Routine GameOverUI::SetExpBar(int current, int newExp, int level) {
    return Tween(current, newExp, {kExpFillSeconds}, [this, level](double value) {
        const int exp = static_cast<int>(value);
        expText = GetExpString(exp, ProfileHandler::GetTargetExp(level));
        expBarInc = ProfileHandler::GetExpFill(exp, level);
    });
}

}  // namespace orvane
