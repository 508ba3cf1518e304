#pragma once

#include <QUrl>

#include "foundation/wallet/Global.h"

namespace orvane {

/// One entry of the item catalogue.
struct ItemInfo {
    enum class ItemCategory { None, CashMultiplier, XPMultiplier, ScratchCard, Case };

    QString name;
    QChar id;
    QString description;
    Global::CurrencyType currency = Global::CurrencyType::None;
    /// 0: the store does not sell it.
    int cost = 0;
    QUrl sprite;
    ItemCategory category = ItemCategory::None;
    /// A multiplier card's factor, or a scratch card's grade: 0 silver, 1 gold, else legendary.
    int itemValue = 0;
    /// What scratching the card costs.
    Global::CurrencyType unlockCurrency = Global::CurrencyType::None;
    int unlockCost = 0;

    /// The name as analytics events carry it.
    QString EventName() const { return QString(name).remove(' '); }
};

}  // namespace orvane
