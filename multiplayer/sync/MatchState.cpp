/*
 * Takes a snapshot of a running match, puts one back on the table, and converts it to and from
 * JSON. Hands are stored in an order that begins at the master's seat; Capture and Restore turn it
 * into local seats by adding masterSeat. The cards stand as they were before the last recorded
 * move, and the checks build on that. Parse rejects a dealt state whose cards do not add up, and a
 * winner whom the last move does not bear out.
 */
#include "multiplayer/sync/MatchState.h"

#include "foundation/PseudoRandom.h"
#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/flow/MoveCode.h"
#include "match/rules/Arrangement.h"
#include "match/table/PlayDirectionHandler.h"
#include "match/table/TableHandler.h"
#include "match/ui/HudUI.h"

namespace orvane {
namespace {

constexpr size_t kMostPileCards = 2;

std::string HandKey(int serverIndex) { return "P" + std::to_string(serverIndex); }

/// Whether the active seat holds a card that it has drawn.
bool HasDrawn(const TurnRecord& record) {
    // The last move is left out, as its effect is not yet in the hands. A draw followed by a
    // discard means that the card is held; a draw alone does not.
    const QStringList made = record.moves.mid(0, record.moves.size() - 1);
    return made.contains(move_code::kDrawFromDeck) || made.contains(move_code::kTakeFromPile);
}

// Compares the names in all hands, the pile and the deck with the reference deck in any order, so
// a missing, doubled or foreign card fails. Jokers are expected only in a room that has them. On
// turn 0 the first move is read, so the caller must have made sure that there is one.
bool HoldsEveryCardOnce(const MatchState& state) {
    std::vector<Json> found, wanted;
    for (const Card* card : ReferenceDeck()) {
        if (state.room.hasJokers || !card->IsJoker()) wanted.emplace_back(card->name);
    }
    std::vector<Json> places = state.hands;
    places.insert(places.end(), {state.pile, state.deck});
    for (const Json& place : places) found.insert(found.end(), place.begin(), place.end());
    // The dealer's discard is on its way from the deck to the pile.
    if (state.record.turn == 0) found.emplace_back(state.record.moves.first());
    return found.size() == wanted.size() && std::ranges::is_permutation(found, wanted);
}

/// The winner's hand, once the last move is made, is all in melds: a state that names a winner
/// whose hand wins nothing is no end of the room's.
bool WinsWithLastMove(const MatchState& state) {
    if (state.record.moves.isEmpty()) return false;
    // A copy, since the last move is played out on it while the state stays as it was. The winner
    // must be set and be a valid seat, which Parse sees to.
    Json names = state.hands[*state.winner];
    const QString& move = state.record.moves.last();
    // On turn 0 the named card comes from the deck and not from a hand, so nothing is taken from
    // the winner's cards.
    const bool isDealersCard = state.record.turn == 0;
    if (move == move_code::kDrawFromDeck || move == move_code::kTakeFromPile) {
        // Both lists have their top card at the end, and that is the one drawn.
        const Json& from = move == move_code::kDrawFromDeck ? state.deck : state.pile;
        if (from.empty()) return false;
        names.push_back(from.back());
    } else if (TurnRecord::NamesCard(move) && !isDealersCard) {
        const auto card = std::ranges::find(names, Json(move.toStdString()));
        if (card == names.end()) return false;
        names.erase(card);
    } else if (move == move_code::kTimedOut) {
        return false;
    }
    Cards hand;
    for (const Json& name : names) {
        hand.push_back(FindCard(ReferenceDeck(), json::AsText(name).value_or("").toStdString()));
        if (!hand.back()) return false;
    }
    return rules::SortCards(hand, state.room.hasJokers, false).score == 0;
}

bool CanBePlayedOn(const MatchState& state) {
    const TurnRecord& record = state.record;
    const bool isDealersTurn = record.turn == 0;
    if (record.seat >= state.room.SeatCount() || state.pile.size() > kMostPileCards) return false;
    // The dealer's turn consists of exactly one move. Later on, an empty pile is accepted only if
    // the active seat has drawn, since taking the pile's card may have emptied it.
    if (isDealersTurn ? record.moves.size() != 1 : state.pile.empty() && !HasDrawn(record)) {
        return false;
    }
    for (int seat = 0; seat < state.room.SeatCount(); ++seat) {
        // The truth value counts as 0 or 1: after a draw the active seat must hold kHandSize + 1
        // cards, and the other seats exactly kHandSize.
        const size_t drawn = seat == record.seat && HasDrawn(record);
        if (state.hands[seat].size() != rules::kHandSize + drawn) return false;
    }
    return HoldsEveryCardOnce(state);
}

}  // namespace

MatchState MatchState::Capture(const TurnRecord& record, int masterSeat) {
    const GameController& table = *GameController::Instance;
    MatchState state{.record = record, .room = RoomType::Current()};
    state.pile = TableHandler::Instance->SerializeTable();
    state.deck = CardDeck::Instance->SerializeDeck();
    for (int index = 0; index < table.SeatCount(); ++index) {
        // With four seats and masterSeat 3, hand 0 comes from local seat 3 and hand 1 from local
        // seat 0. Restore uses the same sum, so each hand goes back to its owner even on a device
        // with another masterSeat.
        const Player* seat = table.players[(index + masterSeat) % table.SeatCount()];
        state.hands.push_back(seat->hand->SerializeHand());
    }
    if (table.ActivePlayer()) state.activeSeat = table.ActivePlayer()->SerializePlayer();
    state.direction = table.PlayDirection;
    state.rules = GameRulesManager::SerializeCurrentData();
    return state;
}

void MatchState::Restore(int masterSeat) const {
    GameController& table = *GameController::Instance;
    HudUI::Instance->ShowOrHidePlayerPanels(true);
    GameController::DealerIndex = record.dealer;
    for (int index = 0; index < table.SeatCount(); ++index) {
        Player* seat = table.players[(index + masterSeat) % table.SeatCount()];
        for (const Card* card : CardDeck::Instance->ParseCards(hands[index])) seat->AddCard(card);
        // Hands on the other side get their cards but are neither sorted, shown nor made
        // draggable.
        if (!seat->IsOnLocalSide()) continue;
        seat->hand->SortCards();
        seat->ShowCards();
        seat->hand->AllowDragging(true);
    }
    TableHandler::Instance->SetTable(pile);
    CardDeck::Instance->SetDeck(deck);

    // Set first, because the next line writes the saved data to the active player. With four
    // seats, record seat 2 and masterSeat 3 give local seat 1.
    table.PlayerIndex = (record.seat + masterSeat) % table.SeatCount();
    table.ActivePlayer()->SetCurrentPlayerData(activeSeat);
    PseudoRandom::Seed = record.seed;
    table.PlayDirection = direction;
    PlayDirectionHandler::Instance->SetDirection(direction);
    GameRulesManager::SetCurrentData(rules);
}

std::optional<MatchState> MatchState::Parse(const Json& data) {
    // Reading goes on past a bad field, and Ok() is asked once near the end. Nothing read here may
    // be relied on before that.
    JsonReader in(data);
    const auto record = TurnRecord::Parse(data);
    const auto room = RoomType::Parse(in.Text("T"));
    if (!record || !room) return std::nullopt;

    MatchState state{.record = *record, .room = *room};
    state.pile = in.List("Z");
    state.deck = in.List("D");
    for (int index = 0; index < room->SeatCount(); ++index) {
        state.hands.push_back(in.List(HandKey(index)));
    }
    if (in.Has("s")) state.activeSeat = in.Map("s");
    state.direction = in.Int("d", -1, 1);
    state.rules = json::Field(data, "R");
    if (in.Has("w")) state.winner = in.Int("w", 0, room->SeatCount() - 1);
    // The range from -1 to 1 lets 0 through, which is no direction of play, so it is refused here.
    if (!in.Ok() || state.direction == 0) return std::nullopt;
    // Must precede the check of the winner, which looks into hands and moves that this one has
    // found to be consistent.
    if (state.IsDealt() && !CanBePlayedOn(state)) return std::nullopt;
    // Only a move, the last, ends a match, and so only the seat that made it wins.
    if (state.HasEnded() &&
        (!state.IsDealt() || *state.winner != state.record.seat || !WinsWithLastMove(state))) {
        return std::nullopt;
    }
    return state;
}

Json MatchState::ToJson(int masterSeat) const {
    const Json turn = record.ToJson();
    // The record's fields lie beside the state's own in one object, which is why Parse can give
    // the same data to TurnRecord::Parse.
    Json data{{"I", turn["I"]}, {"T", room.ToText()}, {"S", turn["S"]}, {"Z", pile}, {"D", deck}};
    for (const char* key : {"L", "c", "i", "p"}) data[key] = turn[key];
    if (!activeSeat.is_null()) data["s"] = activeSeat;
    const int seats = static_cast<int>(hands.size());
    for (int seat = 0; seat < seats; ++seat) {
        // Changes only the order in which the hands are written, not their keys: with four seats
        // and masterSeat 1 it is P3, P0, P1, P2, and each key still holds the hand of its own
        // index.
        const int index = (seat + seats - masterSeat) % seats;
        data[HandKey(index)] = hands[index];
    }
    data["d"] = json::Decimal(direction);
    data["R"] = rules;
    if (winner) data["w"] = json::Decimal(*winner);
    return data;
}

}  // namespace orvane
