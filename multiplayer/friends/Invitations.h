#pragma once

#include "multiplayer/Kept.h"
#include "platform/engine/Json.h"

namespace orvane {

/// Other players' invitations, of which one is on show at a time. The one on show keeps its host
/// until the player answers it or it runs out; newer ones wait behind it, each for as long as it
/// would have been on show, strangers' within a bound. What the player would not want to see is
/// turned down unseen: the invitations of a blocked player, a stranger's over a running match, and
/// strangers' beyond the bound.
class Invitations {
public:
    /// The inviter's short profile with "I", their id, and "T", the room type.
    static void Offer(const Json& invitation);
    /// The pop-up has gone: the oldest invitation that still waits comes up.
    static void ShowNext();
    /// Whether the player would want to see this host's invitation now.
    static bool IsWelcome(const QString& inviter);

private:
    struct Waiting {
        Json invitation;
        double arrivedAt = 0;
    };

    /// Once within a while for each host, since each answer spends this device's allowance.
    static void Decline(const QString& inviter);

    static inline Newest<Waiting> waiting_{kept::kWaitingInvitations};
};

}  // namespace orvane
