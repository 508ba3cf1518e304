#pragma once

#include "profile/avatars/ui/AvatarOfferCard.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"

namespace orvane {

/// Sells a locked avatar, or says how it is earned.
class AvatarPurchaseUI : public BASE_UI(AvatarPurchaseUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, avatarUI)
    FIELD(orvane::AvatarOfferCard, card)

    static AvatarPurchaseUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Profile/AvatarPurchase");
    }

    void SetAvatarInfo(const ProfileAvatarInfo* avatarInfo, QObject* seller, Action onSuccess) {
        avatarUI->SetAvatarInfo(avatarInfo);
        if (!avatarInfo->isEarneable) {
            return card->Offer("avatar", avatarInfo->currency, avatarInfo->cost, seller, onSuccess);
        }
        card->description =
            "This avatar is not available for purchase. This avatar can only be unlocked by "
            "rewards. Use scratch cards to get rewards.";
    }
};

}  // namespace orvane
