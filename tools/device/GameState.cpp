/*
 * Describes the running game as JSON and, the other way, patches a save from JSON. The
 * descriptions read the live singletons: the save and the match are left out of the state while
 * their handlers do not exist, whereas the chat figures are there in any case. PrepareSave has no
 * such check and needs the ProfileHandler.
 */
#include "tools/device/GameState.h"

#include "match/cards/CardDeck.h"
#include "match/flow/GameController.h"
#include "match/rules/Arrangement.h"
#include "match/table/TableHandler.h"
#include "match/ui/GameChatEmoticonsHandler.h"
#include "multiplayer/MultiplayerHandler.h"
#include "platform/cloud/ChatClient.h"
#include "profile/ProfileHandler.h"
#include "progression/cosmetics/ui/EmoticonDisplayUI.h"
#include "tools/device/PrefsFileWriter.h"

namespace orvane {
namespace {

Json ShownEmoticons() {
    Json ids = Json::array();
    if (!GameChatEmoticonsHandler::Instance) return ids;
    for (const auto* seat :
         FindInChildren<EmoticonDisplayUI>(GameChatEmoticonsHandler::Instance->seatLayer)) {
        // An inactive seat adds null instead of being skipped, so that an id's place in the array
        // still tells the seat.
        ids.push_back(seat->IsActive() ? Json(*seat->entryId) : Json());
    }
    return ids;
}

// Needs the deck and the table to exist along with the match. Only the multiplayer handler may be
// absent, which gives an empty master.
Json DescribeMatch(const GameController& match) {
    Json hands = Json::array();
    for (const Player* seat : match.players) hands.push_back(seat->hand->SerializeHand());
    return {{"deck", CardDeck::Instance->SerializeDeck()},
            {"pile", TableHandler::Instance->SerializeTable()},
            {"hands", hands},
            {"emoticons", ShownEmoticons()},
            {"active", match.PlayerIndex},
            {"master", MultiplayerHandler::Instance ? MultiplayerHandler::Instance->MasterUserId
                                                    : QString()}};
}

}  // namespace

std::optional<Json> DescribeArrangement(const QStringList& names, bool jokers, bool sortLeft) {
    Cards hand;
    for (const QString& name : names) {
        hand.push_back(FindCard(ReferenceDeck(), name.toStdString()));
        // One unknown name voids the whole request, as a shorter hand would be arranged and scored
        // differently.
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
    if (ProfileHandler::Instance) state["save"] = ProfileHandler::Instance->GetFullUserData();

    if (GameController::Instance) state["match"] = DescribeMatch(*GameController::Instance);
    const ChatLoad& chat = ChatClient::Busiest();
    state["chat"] = {{"mostHandedOn", chat.mostHandedOn},
                     {"mostFromStrangers", chat.mostFromStrangers},
                     {"mostStrangersWaiting", chat.mostStrangersWaiting},
                     {"droppedFromStrangers", chat.droppedFromStrangers}};
    return state;
}

void PrepareSave(const Json& sections, const Json& prefs) {
    Json document = ProfileHandler::Instance->GetFullUserData();
    // A merge patch changes only what it names: {"a":{"x":1,"y":2}} patched with {"a":{"y":3}}
    // keeps x. A null removes its key, and an array is replaced whole.
    document.merge_patch(sections);
    ProfileHandler::Instance->ApplyDocument(document);
    ProfileHandler::Instance->SaveProfile();
    // Follows SaveProfile, so that a key written by both ends with the value given here. The flush
    // comes after both.
    for (const auto& [name, value] : prefs.items()) {
        const QString key = QString::fromStdString(name);
        if (value.is_number()) {
            AppPrefs::SetInt(key, json::AsInt(value).value_or(0));
        } else {
            // A value that cannot be read as text is stored as an empty string.
            AppPrefs::SetString(key, json::AsText(value).value_or(""));
        }
    }
    PrefsFileWriter::Flush();
}

}  // namespace orvane
