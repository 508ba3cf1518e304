#pragma once

#include "multiplayer/RoomType.h"
#include "multiplayer/sync/TurnRecord.h"

namespace orvane {

/// A whole match, as it stood just before the last of its turn's moves was made.
struct MatchState {
    /// The turn so far. Its id is one above that of the last record that the state takes in.
    TurnRecord record;
    RoomType room;
    /// Lists of card names; the hands by server index.
    Json pile, deck;
    std::vector<Json> hands;
    /// Null while no seat is active.
    Json activeSeat;
    int direction = 1;
    Json rules;
    /// Set only in the state of a match that has ended: the server index of the seat whose last
    /// move won it, which is the active one. Builds that do not know it read the state as one to
    /// play on from, which its last move ends all the same.
    std::optional<int> winner;

    /// Reads the table of the game scene, where server index 0 sits at `masterSeat`.
    static MatchState Capture(const TurnRecord& record, int masterSeat);
    /// Lays it out on the empty table of a fresh game scene.
    void Restore(int masterSeat) const;

    /// None unless every field is sound, and every card of the match is in exactly one place.
    static std::optional<MatchState> Parse(const Json& data);
    Json ToJson(int masterSeat) const;

    bool IsDealt() const { return record.turn != TurnRecord::kDealTurn; }
    bool HasEnded() const { return winner.has_value(); }
};

}  // namespace orvane
