#pragma once

#include <QString>

/// How a turn record names a seat's actions. Any other text is the name of a discarded card.
namespace orvane::move_code {

inline const QString kEndTurn = QStringLiteral("-1");
inline const QString kDrawFromDeck = QStringLiteral("-2");
inline const QString kTimedOut = QStringLiteral("-3");
inline const QString kTakeFromPile = QStringLiteral("-4");

}  // namespace orvane::move_code
