#pragma once

#include <variant>

#include "profile/avatars/ProfileAvatarInfo.h"
#include "progression/cosmetics/CosmeticInfo.h"
#include "progression/items/ItemInfo.h"
#include "progression/rewards/PrizeOdds.h"

namespace orvane {

/// One thing that the player has won. Its pointers are never null.
using Prize = std::variant<CurrencyPrize, const ItemInfo*, const ChatMessageInfo*,
                           const DeckBackInfo*, const EmoticonInfo*, const ProfileAvatarInfo*>;

/// Calls the case that takes the prize's kind.
template <class... Cases>
void VisitPrize(const Prize& prize, Cases... cases) {
    struct AnyCase : Cases... {
        using Cases::operator()...;
    };
    std::visit(AnyCase{cases...}, prize);
}

/// Picks at random from the catalogue of the draw's kind.
Prize PickPrize(const PrizeDraw& draw);
/// Makes it the player's. It is stored with the profile's next save.
void GrantPrize(const Prize& prize);
/// The same, for a prize that is paid before the player sees it: a currency prize stays out of
/// the shown balance, and its sound waits, until the result is revealed.
[[nodiscard]] Global::Unseen GrantPrizeUnseen(const Prize& prize);

}  // namespace orvane
