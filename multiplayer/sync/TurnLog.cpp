/*
 * Keeps one agreed version of each turn. Offer remembers a record and judges it by its id, then
 * Fill takes it only if it extends what the turn holds. RestartFrom empties the turns down to one
 * record and runs the remembered ones over it.
 */
#include "multiplayer/sync/TurnLog.h"

namespace orvane {
namespace {

// Minutes of play, where a full state is under way for a moment.
constexpr size_t kRecordsRemembered = 128;

}  // namespace

TurnLog::Verdict TurnLog::Offer(const TurnRecord& record) {
    heard_.push_back(record);
    if (heard_.size() > kRecordsRemembered) heard_.pop_front();
    return Judge(record);
}

TurnLog::Verdict TurnLog::Judge(const TurnRecord& record) {
    if (record.id <= lastId_) return Verdict::Old;
    // A conflicting record leaves lastId_ alone, so another one with the same id can still be
    // accepted.
    if (!Fill(record)) return Verdict::Conflicting;
    lastId_ = record.id;
    return Verdict::Accepted;
}

bool TurnLog::Fill(const TurnRecord& record) {
    if (record.turn < firstTurn_) return false;
    const TurnRecord* held = Find(record.turn);
    // With moves A, B held, A, B, C is taken; A, B again, the shorter A and the differing A, X are
    // refused.
    if (held && (record.moves == held->moves || !record.BeginsWith(held->moves))) return false;
    turns_[record.turn] = record;
    return true;
}

void TurnLog::RestartFrom(const TurnRecord& record) {
    turns_ = {{record.turn, record}};
    firstTurn_ = record.turn;
    lastId_ = record.id;
    // Judge, not Offer, which would change heard_ during the loop.
    for (const TurnRecord& heard : heard_) Judge(heard);
}

void TurnLog::Cut(int turn, qsizetype moves) {
    if (const auto held = turns_.find(turn); held != turns_.end()) {
        held->second.moves = held->second.moves.mid(0, moves);
    }
}

const TurnRecord* TurnLog::Find(int turn) const {
    const auto held = turns_.find(turn);
    return held == turns_.end() ? nullptr : &held->second;
}

bool TurnLog::Confirms(int turn, const QStringList& moves) const {
    const TurnRecord* held = Find(turn);
    return held ? held->BeginsWith(moves) : moves.isEmpty();
}

bool TurnLog::Contradicts(const TurnRecord& record) const {
    const TurnRecord* held = Find(record.turn);
    return held && !held->BeginsWith(record.moves) && !record.BeginsWith(held->moves);
}

}  // namespace orvane
