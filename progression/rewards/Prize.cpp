/*
 * Turns a draw from the odds tables into a concrete prize and hands prizes over to the player.
 * PickPrize asks the catalogue that matches the draw's kind and grants nothing itself.
 * GrantPrizeUnseen does the granting, and GrantPrize is the same followed at once by the reveal.
 */
#include "progression/rewards/Prize.h"

#include "foundation/analytics/AnalyticsController.h"
#include "profile/avatars/ProfileAvatarHandler.h"
#include "progression/cosmetics/ChatMessageHandler.h"
#include "progression/cosmetics/DeckBackHandler.h"
#include "progression/cosmetics/EmoticonsHandler.h"
#include "progression/items/InventoryHandler.h"

namespace orvane {
namespace {

/// Paid when a catalogue has nothing of the rarity drawn, so that no win is empty.
constexpr CurrencyPrize kConsolationPrize{Global::CurrencyType::Coins, 100};

// Replaces a null catalogue result with 100 coins, which is what keeps the pointers in a Prize
// from being null. Both arms name Prize because a pointer and a CurrencyPrize have no common type.
template <class Info>
Prize OrConsolation(const Info* entry) {
    return entry ? Prize(entry) : Prize(kConsolationPrize);
}

}  // namespace

Prize PickPrize(const PrizeDraw& draw) {
    switch (draw.kind) {
        case PrizeKind::Currency:
            break;
        case PrizeKind::ChatMessage:
            return OrConsolation(ChatMessageHandler::Instance->GetRandomReward(draw.rarity));
        case PrizeKind::Avatar:
            return OrConsolation(ProfileAvatarHandler::Instance->GetRandomReward(draw.rarity));
        case PrizeKind::DeckBack:
            return OrConsolation(DeckBackHandler::Instance->GetRandomReward(draw.rarity));
        case PrizeKind::Emoticon:
            return OrConsolation(EmoticonsHandler::Instance->GetRandomReward(draw.rarity));
        case PrizeKind::ItemDrop:
            return OrConsolation(InventoryHandler::Instance->GetRandomDrop(draw.rarity));
        case PrizeKind::ItemReward:
            return OrConsolation(InventoryHandler::Instance->GetRandomReward(draw.rarity));
    }
    // Reached for Currency, whose amount was already settled by the draw, so there is no catalogue
    // to ask.
    return draw.money;
}

void GrantPrize(const Prize& prize) { GrantPrizeUnseen(prize).Reveal(); }

Global::Unseen GrantPrizeUnseen(const Prize& prize) {
    Global::Unseen unseen;
    // There must be a case for each alternative of Prize; adding an alternative without one here
    // stops the build.
    VisitPrize(
        prize,
        [&](const CurrencyPrize& won) { unseen = Global::CreditUnseen(won.currency, won.amount); },
        [](const ItemInfo* won) {
            InventoryHandler::Instance->PurchaseItem(won->id);
            AnalyticsController::LogEvent("ItemRewarded_" + won->EventName());
        },
        [](const ChatMessageInfo* won) {
            ChatMessageHandler::Instance->PurchaseChatMessage(won->id);
        },
        [](const DeckBackInfo* won) { DeckBackHandler::Instance->PurchaseDeckBack(won->id); },
        [](const EmoticonInfo* won) { EmoticonsHandler::Instance->PurchaseEmoticon(won->id); },
        [](const ProfileAvatarInfo* won) { ProfileAvatarHandler::Instance->AvatarPurchased(won); });
    // Only a currency prize fills this in. The other kinds are already granted in full and return
    // it as it was constructed.
    return unseen;
}

}  // namespace orvane
