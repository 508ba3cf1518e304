#pragma once

#include "platform/engine/Json.h"

namespace orvane {

/// All the moves of one turn so far. Whoever plays the seat sends it anew after each of them.
struct TurnRecord {
    /// The record of this turn starts the deal, and turn 0 is the dealer's discard.
    static constexpr int kDealTurn = -1;

    int id = 0;
    /// The state of the shared generator.
    int seed = 0;
    /// The dealer's seat on the sender; -1 before the deal.
    int dealer = -1;
    int turn = kDealTurn;
    /// The server index of the active seat.
    int seat = 0;
    QStringList moves;

    /// None when a field is missing, of the wrong type or out of range.
    static std::optional<TurnRecord> Parse(const Json& data);
    Json ToJson() const;

    bool BeginsWith(const QStringList& start) const { return moves.mid(0, start.size()) == start; }
    /// Whether a move code is a discard, and so names a card.
    static bool NamesCard(const QString& move) { return !move.startsWith('-'); }
};

}  // namespace orvane
