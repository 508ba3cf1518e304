/*
 * Writes a turn's record as JSON under short keys and reads it back. Parse reads the fields with
 * their ranges first and then checks how they fit together, so a caller gets a whole record or
 * none.
 */
#include "multiplayer/sync/TurnRecord.h"

#include "match/flow/MoveCode.h"
#include "match/rules/Card.h"

namespace orvane {
namespace {

// Far beyond any match, and far enough below the limit of an int to count on from.
constexpr int kHighestRecordNumber = 1'000'000'000;
constexpr qsizetype kMostMovesPerTurn = 16;

/// Known codes, with a discard only as the last of them.
bool AreMovesOfOneTurn(const QStringList& moves) {
    using namespace move_code;
    if (moves.size() > kMostMovesPerTurn) return false;
    return std::ranges::all_of(moves, [&](const QString& move) {
        if (QStringList{kEndTurn, kDrawFromDeck, kTimedOut, kTakeFromPile}.contains(move)) {
            return true;
        }
        // Compares addresses, not text, so a card counts only in the last place: a draw and then a
        // card passes, a card and then a draw does not.
        return &move == &moves.last() && FindCard(ReferenceDeck(), move.toStdString());
    });
}

}  // namespace

std::optional<TurnRecord> TurnRecord::Parse(const Json& data) {
    JsonReader in(data);
    const TurnRecord record{.id = in.Int("I", 1, kHighestRecordNumber),
                            .seed = in.Int("S"),
                            .dealer = in.Int("L", -1, 3),
                            .turn = in.Int("c", kDealTurn, kHighestRecordNumber),
                            .seat = in.Int("i", 0, 3),
                            .moves = in.Texts("p")};
    if (!in.Ok() || !AreMovesOfOneTurn(record.moves)) return std::nullopt;
    const bool startsDeal = record.turn == kDealTurn;
    // Turn -1 and dealer -1 go together: turn -1 with dealer 2 is refused, and so is turn 0 with
    // dealer -1. A deal carries no moves either.
    if (startsDeal != (record.dealer == -1) || (startsDeal && !record.moves.isEmpty())) {
        return std::nullopt;
    }
    return record;
}

Json TurnRecord::ToJson() const {
    return {{"I", json::Decimal(id)},     {"S", seed},
            {"L", json::Decimal(dealer)}, {"c", json::Decimal(turn)},
            {"i", json::Decimal(seat)},   {"p", std::vector(moves.begin(), moves.end())}};
}

}  // namespace orvane
