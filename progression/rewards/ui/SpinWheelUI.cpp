/*
 * Runs a prize wheel whose outcome is settled before it moves. Spin draws the segment and starts
 * SpinTheWheel, which turns the wheel to it, rests and calls GiveReward. Payment hangs on the flag
 * spinning, which PaySpin clears: whichever comes first of the routine, the Close button, leaving
 * the app and destruction settles the spin, and the others then do nothing. GiveReward also shows
 * the prize, whereas destruction only pays it.
 */
#include "progression/rewards/ui/SpinWheelUI.h"

#include <cmath>

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/NotEnough.h"
#include "foundation/prefs/AppPrefs.h"
#include "foundation/text/StringFormatMethods.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Random.h"
#include "progression/daily/DailyTaskController.h"
#include "progression/items/InventoryHandler.h"
#include "progression/rewards/ui/RewardPopupUI.h"

namespace orvane {
namespace {

constexpr auto kWheelFreeSpinKey = "FreeSpinAvailable";
constexpr double kWheelIdleDegreesPerSecond = -90;
constexpr double kWheelSpinSeconds = 6;
// Whole turns, so they lengthen the spin without changing the segment on which it ends.
constexpr double kWheelExtraDegrees = 5 * 360;
constexpr double kWheelRestSeconds = 0.5;

/// An item, or else an amount.
struct WheelSegment {
    const char* description;
    char itemId = 0;
    CurrencyPrize money{};
};

// The index is both itemNumber and the place on the wheel, so moving an entry also changes which
// draw wins it and its number in the analytics event.
constexpr std::array<WheelSegment, SpinWheelUI::prizeCount> kWheelSegments{{
    {"Nice! Here's your reward.", InventoryHandler::C_SilverScratch},
    {"Amazing! Here's your reward.", 0, {Global::CurrencyType::Cash, 2000}},
    {"Wow! Here's your reward.", 0, {Global::CurrencyType::Coins, 500}},
    {"Nice! Here's your reward.", 0, {Global::CurrencyType::Cash, 500}},
    {"Superb! Here's your reward.", InventoryHandler::C_LegendaryScratch},
    {"Nice! Here's your reward.", 0, {Global::CurrencyType::Coins, 100}},
    {"Great! Here's your reward.", InventoryHandler::C_GoldenScratch},
    {"Wow! Here's your reward.", 0, {Global::CurrencyType::Cash, 1000}},
}};

Prize PrizeOfSegment(const WheelSegment& segment) {
    if (segment.itemId) return InventoryHandler::Instance->GetItem(segment.itemId);
    return segment.money;
}

QVariantMap LookOfSegment(const WheelSegment& segment) {
    if (const ItemInfo* item = InventoryHandler::Instance->GetItem(segment.itemId)) {
        return {{"icon", item->sprite}, {"amount", QString()}};
    }
    return {{"icon", Global::GetSprite(segment.money.currency)},
            {"amount", StringFormatMethods::CommaFormatted(segment.money.amount)}};
}

}  // namespace

SpinWheelUI* SpinWheelUI::ShowUI() { return InstantiateTemplate("Prefabs/UI/SpinWheel"); }

void SpinWheelUI::OnButtonPressed(const QString& name) {
    if (name == "Close") {
        // Comes before Close, so that a spin under way still shows its prize; OnDestroy would pay
        // it without a pop-up.
        GiveReward();
        Close();
    } else if (name == "Spin") {
        freeSpin->interactable = false;
        Spin(true);
    } else if (name == "PaidSpin") {
        // Only checks the balance. PaySpin takes the price when the spin ends.
        if (!Global::CanDebitCurrency(Global::CurrencyType::Coins, price)) {
            ShowNotEnough(Global::CurrencyType::Coins, "spin the wheel");
            return;
        }
        paidSpin->interactable = false;
        Spin(false);
    }
}

void SpinWheelUI::Awake() {
    QVariantList looks;
    for (const WheelSegment& segment : kWheelSegments) looks.append(LookOfSegment(segment));
    segments = looks;
    Loop::OnLeaving.Subscribe(this, &SpinWheelUI::GiveReward);
}

void SpinWheelUI::Start() {
    StackedUI::Start();
    OfferSpin(AppPrefs::GetInt(kWheelFreeSpinKey) == 1);
}

void SpinWheelUI::Update() {
    // Nothing sets spinned back, so after the first spin the wheel stays where it landed.
    if (!spinned) geometry::SetAngle(wheel, kWheelIdleDegreesPerSecond * Time::Now());
}

// The scene or the whole stack is going, and a pop-up might go with it.
void SpinWheelUI::OnDestroy() { PaySpin(); }

void SpinWheelUI::Spin(bool isFree) {
    isFreeSpin_ = isFree;
    spinned = true;
    spinning = true;
    landedOn = -1;
    SetItemNumber();
    // Keeps clear of the segment's edges, so that the pin leaves no doubt.
    const double within = Random::Range(0.1, 0.9);
    // Each segment spans 45 degrees. Segment 3 with 0.5 gives 2.5 * 45 = 112.5, and 1912.5 with
    // the extra turns. Segment 0 gives -22.5, which lies in the last eighth.
    const double target = (itemNumber - within) * 360 / prizeCount + kWheelExtraDegrees;
    spin_ = StartRoutine(SpinTheWheel(kWheelSpinSeconds, target));
    DailyTaskController::Instance->LuckyWheelSpinned();
}

void SpinWheelUI::SetItemNumber() { itemNumber = DrawWheelSegment(Random::Value()); }

Routine SpinWheelUI::SpinTheWheel(double time, double maxAngle) {
    // The second fmod brings negative angles into the range from 0 to 360: -90 becomes 270.
    const double startAngle = std::fmod(std::fmod(geometry::Angle(wheel), 360) + 360, 360);
    const double turn = TurnTowards(maxAngle, startAngle);
    const double swing = Random::Range(20.0, 30.0);
    finalAngle_ = startAngle + turn;

    for (double elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        const double turned = curve.valueForProgress(elapsed / time);
        geometry::SetAngle(wheel, startAngle + turn * turned);
        geometry::SetAngle(pin, std::sin(180 * elapsed / time) * swing * (1 - turned));
        AWAIT(NextFrame());
    }
    // The loop ends just short of the full turn, so this sets the exact angle. The spin still
    // counts as unpaid during the rest.
    StopOnPrize();
    AWAIT(Seconds(kWheelRestSeconds));
    GiveReward();
}

double SpinWheelUI::TurnTowards(double maxAngle, double startAngle) const {
    if (!isClockwise) return maxAngle - startAngle;
    // Turns the other way to the same place, but for the dropped fraction. From 270 to 1912.5 is
    // 1642 whole degrees, which gives -(360 - 202) - 1440 = -1598, and 270 - 1598 = -1328 is 112
    // on the wheel. The loss of less than one degree stays within the 4.5 that Spin keeps from
    // each edge.
    const int degrees = static_cast<int>(maxAngle - startAngle);
    return -(360 - degrees % 360) - 360 * (degrees / 360);
}

void SpinWheelUI::StopOnPrize() {
    geometry::SetAngle(wheel, finalAngle_);
    geometry::SetAngle(pin, 0);
    landedOn = itemNumber;
}

/// Takes the spin's price and pays its prize in one step, which one save holds: a spin that a kill
/// cuts short costs nothing and wins nothing.
void SpinWheelUI::PaySpin() {
    if (!spinning) return;
    spinning = false;
    if (isFreeSpin_) {
        AppPrefs::SetInt(kWheelFreeSpinKey, 0);
    } else {
        Global::DebitCurrency(Global::CurrencyType::Coins, price);
    }
    unseenPrize_ = GrantPrizeUnseen(PrizeOfSegment(kWheelSegments[itemNumber]));
}

/// Ends the spin, if there is one, pays it, and shows its prize.
void SpinWheelUI::GiveReward() {
    if (!spinning) return;
    PaySpin();
    // When Close or leaving cuts in, the routine must not go on turning the wheel that StopOnPrize
    // sets.
    spin_.Stop();
    StopOnPrize();
    const WheelSegment& segment = kWheelSegments[itemNumber];
    // PaySpin has granted the prize already, so it goes to ShowPaidPrize; SetPrize would grant it
    // a second time.
    if (RewardPopupUI* shown = RewardPopupUI::ShowUI())
        shown->ShowPaidPrize(PrizeOfSegment(segment), std::move(unseenPrize_))
            ->SetDescription(segment.description);
    // When no pop-up opened, the credit is still held here and has to be revealed.
    unseenPrize_.Reveal();
    AnalyticsController::LogEvent("SpinWheelRewarded_" + QString::number(itemNumber));
    OfferSpin(false);
}

void SpinWheelUI::OfferSpin(bool isFree) {
    freeSpin->SetActive(isFree);
    paidSpin->SetActive(!isFree);
    paidSpin->interactable = true;
}

}  // namespace orvane
