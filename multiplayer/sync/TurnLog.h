#pragma once

#include <deque>
#include <map>

#include "multiplayer/sync/TurnRecord.h"

namespace orvane {

/// The moves that a room has agreed on. Every device hears the room's records in one order, its
/// own among them, and keeps those that carry on what it holds. So when two devices play one turn
/// at once, all keep the same version of it, whoever is master.
class TurnLog {
public:
    enum class Verdict { Accepted, Old, Conflicting };

    /// Judges the next record that the room delivered.
    Verdict Offer(const TurnRecord& record);
    /// Takes a record that was missed, whatever its id. False when it adds nothing.
    bool Fill(const TurnRecord& record);
    /// Starts over from the last record of a full state, and judges again what was heard: the
    /// state may be older than that.
    void RestartFrom(const TurnRecord& record);
    /// What was heard before a break in the connection says nothing about a later state.
    void ForgetHeard() { heard_.clear(); }
    /// Keeps only the turn's first moves, since the next one cannot be made.
    void Cut(int turn, qsizetype moves);

    /// Null when no record of that turn is held.
    const TurnRecord* Find(int turn) const;
    /// Whether the turn's agreed moves start with these.
    bool Confirms(int turn, const QStringList& moves) const;
    /// Whether the record and the turn's agreed moves part ways.
    bool Contradicts(const TurnRecord& record) const;
    bool HasTurnAfter(int turn) const { return turns_.upper_bound(turn) != turns_.end(); }
    int LastId() const { return lastId_; }

private:
    Verdict Judge(const TurnRecord& record);

    std::map<int, TurnRecord> turns_;
    std::deque<TurnRecord> heard_;
    int lastId_ = 0;
    int firstTurn_ = TurnRecord::kDealTurn;
};

}  // namespace orvane
