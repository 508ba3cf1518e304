#include "tools/device/GameState.h"

#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/rules/Arrangement.h"
#include "match/table/TableHandler.h"

namespace orvane {
namespace {

Json DescribeMatch(const GameController& match) {
    Json hands = Json::array();
    for (const Player* seat : match.players) hands.push_back(seat->hand->SerializeHand());
    return {{"deck", CardDeck::Instance->SerializeDeck()},
            {"pile", TableHandler::Instance->SerializeTable()},
            {"hands", hands},
            {"active", match.PlayerIndex}};
}

}  // namespace

std::optional<Json> DescribeArrangement(const QStringList& names, bool jokers, bool sortLeft) {
    Cards hand;
    for (const QString& name : names) {
        hand.push_back(FindCard(ReferenceDeck(), name.toStdString()));
        if (!hand.back()) return std::nullopt;
    }
    const rules::Arrangement melds = rules::SortCards(hand, jokers, sortLeft);
    return Json{{"four", SerializeCards(melds.four)},
                {"sequence", SerializeCards(melds.sequence)},
                {"three", SerializeCards(melds.three)},
                {"left", SerializeCards(melds.left)},
                {"score", melds.score}};
}

Json DescribeGameState() {
    Json state = Json::object();
    // PENDING(ProfileHandler): state["save"] = the whole cloud document

    if (GameController::Instance) state["match"] = DescribeMatch(*GameController::Instance);
    return state;
}

}  // namespace orvane
