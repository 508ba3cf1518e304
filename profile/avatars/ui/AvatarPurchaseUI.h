/*
 * Shows the avatar on offer and passes it, its source and the success callback to the unlock card.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "profile/avatars/ui/ProfileDisplayUI.h"
#include "progression/cosmetics/ui/UnlockCard.h"

namespace orvane {

/// Sells a locked avatar, or says how it is earned.
class AvatarPurchaseUI : public BASE_UI(AvatarPurchaseUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::ProfileDisplayUI, avatarUI)
    FIELD(orvane::UnlockCard, card)

    static AvatarPurchaseUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Profile/AvatarPurchase");
    }

    // `avatarInfo` must not be null, since it is dereferenced for the offer.
    void SetAvatarInfo(const ProfileAvatarInfo* avatarInfo, Action onSuccess) {
        // Given no click callback, the avatar is not tappable here.
        avatarUI->SetAvatarInfo(avatarInfo);
        card->Offer(*avatarInfo, "avatar", UnlockCard::SourceOf(*avatarInfo), std::move(onSuccess));
    }
};

}  // namespace orvane
