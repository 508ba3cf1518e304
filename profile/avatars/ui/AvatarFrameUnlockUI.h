#pragma once

#include "profile/avatars/ui/AvatarFrameDisplayUI.h"
#include "profile/avatars/ui/AvatarOfferCard.h"

namespace orvane {

/// Sells a locked frame, or says how it is earned.
class AvatarFrameUnlockUI : public BASE_UI(AvatarFrameUnlockUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::AvatarFrameDisplayUI, frameUI)
    FIELD(orvane::AvatarOfferCard, card)
    /// The player's avatar, to try the frame on.
    STATE(QString, wearer)

    static AvatarFrameUnlockUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Profile/AvatarFrameUnlock");
    }

    void SetFrameInfo(const AvatarFrameInfo* frameInfo, QObject* seller, Action onSuccess);
};

}  // namespace orvane
