#include "progression/rewards/PrizeOdds.h"

#include <span>

namespace orvane {
namespace {

/// The values above `threshold` that no earlier band takes. What a value has over the threshold
/// picks within the band: the first share is Classified and the second Rare or, for a currency,
/// the first is cash and the second coins.
struct PrizeBand {
    double threshold;
    PrizeKind kind;
    double firstShare, secondShare;
    int multiplier = 1;
};

constexpr PrizeBand kWinnerBands[]{
    {0.3, PrizeKind::ItemDrop, 0.6, 0.1},  //
    {0.2, PrizeKind::ChatMessage, 0.09, 0.01}, {0.1, PrizeKind::Avatar, 0.09, 0.01},
    {0.05, PrizeKind::DeckBack, 0.045, 0.005}, {0, PrizeKind::Emoticon, 0.048, 0.002},
};

constexpr PrizeBand kSilverBands[]{
    {0.7, PrizeKind::Currency, 0.3, 0},  //
    {0.4, PrizeKind::ChatMessage, 0.2, 0.09}, {0.1, PrizeKind::Avatar, 0.2, 0.09},
    {0.05, PrizeKind::DeckBack, 0.03, 0.015}, {0.02, PrizeKind::Emoticon, 0.02, 0.009},
    {0, PrizeKind::ItemReward, 0.01, 0.009},
};

constexpr PrizeBand kGoldBands[]{
    {0.8, PrizeKind::Currency, 0.1, 0.1, 5},  //
    {0.6, PrizeKind::ChatMessage, 0.05, 0.12}, {0.4, PrizeKind::Avatar, 0.05, 0.12},
    {0.2, PrizeKind::DeckBack, 0.05, 0.12},    {0.1, PrizeKind::Emoticon, 0.03, 0.05},
    {0, PrizeKind::ItemReward, 0.03, 0.05},
};

constexpr PrizeBand kLegendaryBands[]{
    {0.7, PrizeKind::ChatMessage, 0, 0},
    {0.4, PrizeKind::Avatar, 0, 0},
    {0.2, PrizeKind::DeckBack, 0, 0},
    {0, PrizeKind::Emoticon, 0, 0},
};

/// The amounts of a currency share, by the tenths of the share that the value exceeds.
struct AmountStep {
    double threshold;
    int cash, coins;
};
constexpr AmountStep kAmountSteps[]{{9, 2000, 500}, {7, 1000, 100}, {4, 500, 80}, {0, 300, 50}};

struct WheelBand {
    double threshold;
    int segment;
};
constexpr WheelBand kWheelBands[]{{0.97, 4}, {0.94, 6}, {0.9, 1},  {0.8, 2},
                                  {0.6, 7},  {0.45, 0}, {0.25, 5}, {0, 3}};

/// The first row whose threshold the value exceeds, or else the last.
template <class Row>
const Row& FirstExceeded(std::span<const Row> rows, double value) {
    return *std::find_if(rows.begin(), rows.end() - 1,
                         [value](const Row& row) { return value > row.threshold; });
}

CurrencyPrize DrawCurrencyAmount(const PrizeBand& band, double rest) {
    const bool isCoins = rest > band.firstShare && band.secondShare > 0;
    const double part =
        isCoins ? (rest - band.firstShare) / band.secondShare : rest / band.firstShare;
    const AmountStep& step = FirstExceeded<AmountStep>(kAmountSteps, part * 10);
    return {isCoins ? Global::CurrencyType::Coins : Global::CurrencyType::Cash,
            (isCoins ? step.coins : step.cash) * band.multiplier};
}

PrizeDraw DrawFromBands(std::span<const PrizeBand> bands, double value) {
    const PrizeBand& band = FirstExceeded(bands, value);
    const double rest = value - band.threshold;
    if (band.kind == PrizeKind::Currency) {
        return {.kind = band.kind, .money = DrawCurrencyAmount(band, rest)};
    }
    return {band.kind, GetRarityFromProbability(rest, band.firstShare, band.secondShare)};
}

}  // namespace

RarityType GetRarityFromProbability(double value, double classifiedShare, double rareShare) {
    if (value <= classifiedShare) return RarityType::Classified;
    return value - classifiedShare <= rareShare ? RarityType::Rare : RarityType::Legendary;
}

PrizeDraw DrawWinnerPrize(double value) { return DrawFromBands(kWinnerBands, value); }

PrizeDraw DrawScratchPrize(int grade, double value) {
    if (grade == 0) return DrawFromBands(kSilverBands, value);
    if (grade == 1) return DrawFromBands(kGoldBands, value);
    return DrawFromBands(kLegendaryBands, value);
}

int DrawWheelSegment(double value) { return FirstExceeded<WheelBand>(kWheelBands, value).segment; }

}  // namespace orvane
