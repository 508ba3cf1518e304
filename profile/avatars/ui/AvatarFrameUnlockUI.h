#pragma once

#include "foundation/screens/BaseUI.h"
#include "profile/avatars/ui/AvatarFrameDisplayUI.h"
#include "progression/cosmetics/ui/UnlockCard.h"

namespace orvane {

/// Sells a locked frame, or says how it is earned.
class AvatarFrameUnlockUI : public BASE_UI(AvatarFrameUnlockUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::AvatarFrameDisplayUI, frameUI)
    FIELD(orvane::UnlockCard, card)
    /// The player's avatar, to try the frame on.
    STATE(QString, wearer)

    static AvatarFrameUnlockUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Profile/AvatarFrameUnlock");
    }

    void SetFrameInfo(const AvatarFrameInfo* frameInfo, Action onSuccess);
};

}  // namespace orvane
