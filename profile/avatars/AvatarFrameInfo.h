#pragma once

#include <QColor>

#include "foundation/wallet/Global.h"

namespace orvane {

enum class AvatarFrameType { None, VIP, Reward };

/// An ornament around the avatar.
struct AvatarFrameInfo {
    /// 0 is the default, which shows no frame.
    int id = 0;
    QUrl sprite;
    /// The glow behind the sprite; most frames have none.
    QColor material = Qt::transparent;
    Global::CurrencyType currency = Global::CurrencyType::None;
    /// A frame that costs 0 is everybody's.
    int cost = 0;
    AvatarFrameType type = AvatarFrameType::None;
};

/// The catalogue, the default frame first.
struct AvatarFrameInfoScriptable {
    std::vector<AvatarFrameInfo> frames;
};

}  // namespace orvane
