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

    /// Reads the table of the game scene, where server index 0 sits at `masterSeat`.
    static MatchState Capture(const TurnRecord& record, int masterSeat);
    /// Lays it out on the empty table of a fresh game scene.
    void Restore(int masterSeat) const;

    /// None unless every field is sound, and every card of the match is in exactly one place.
    static std::optional<MatchState> Parse(const Json& data);
    Json ToJson(int masterSeat) const;

    bool IsDealt() const { return record.turn != TurnRecord::kDealTurn; }
};

}  // namespace orvane
