/*
 * Offers a review ticket and redeems it with a desktop notification. Both steps check the network
 * for themselves, since it can change between them.
 */
#include "platform/device/StoreReview.h"

#include "platform/device/Desktop.h"
#include "platform/device/Network.h"
#include "platform/engine/Loop.h"

namespace orvane {

Task<std::optional<ReviewTicket>> StoreReview::RequestReviewFlow() const {
    Promise<std::optional<ReviewTicket>> promise;
    // The ticket is copied into the posted call, which therefore does not need this object to live
    // on.
    Loop::Post([promise, ticket = ReviewTicket{storePage_}] {
        promise.Resolve(Network::IsReachable() ? std::optional(ticket) : std::nullopt);
    });
    return promise.GetTask();
}

Task<bool> StoreReview::LaunchReviewFlow(const ReviewTicket& ticket) const {
    if (!Network::IsReachable()) return Task<bool>::Done(false);
    Desktop::Notify("Enjoying the game?", "Tell others what you think: " + ticket.storePage);
    return Task<bool>::Done(true);
}

}  // namespace orvane
