/*
 * Maps each rarity to its name and colour, and reads a name back.
 */
#pragma once

#include <QColor>
#include <array>

namespace orvane {

// The values index kRarityNames and kColors, so all three must keep the same order.
enum class RarityType { Common, Classified, Rare, Legendary, Special };

inline constexpr std::array kRarityNames{"Common", "Classified", "Rare", "Legendary", "Special"};

inline QString RarityName(RarityType rarity) { return kRarityNames[static_cast<int>(rarity)]; }

/// The rarity that a catalogue names; Common for any other text.
inline RarityType RarityFromName(const QString& name) {
    // The match is exact and case-sensitive: "Rare" is found at index 2, while "rare" gives
    // Common.
    const auto found = std::find(kRarityNames.begin(), kRarityNames.end(), name);
    return static_cast<RarityType>(found == kRarityNames.end() ? 0 : found - kRarityNames.begin());
}

inline QColor RarityColor(RarityType rarity) {
    constexpr std::array<QRgb, 5> kColors{0xFFFFFF, 0x00FFFF, 0xE8990F, 0xFF0000, 0xC704FF};
    return kColors[static_cast<int>(rarity)];
}

}  // namespace orvane
