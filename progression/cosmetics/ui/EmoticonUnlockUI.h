/*
 * Joins a playing emoticon to the shared card that handles payment and closing. Callers open the
 * pop-up with ShowUI, then pass a non-null entry and the purchase action to SetEmoticonInfo.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/cosmetics/ui/EmoticonDisplayUI.h"
#include "progression/cosmetics/ui/UnlockCard.h"

namespace orvane {

/// Offers one emoticon, and plays it with its sound.
class EmoticonUnlockUI : public BASE_UI(EmoticonUnlockUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::UnlockCard, card)
    FIELD(orvane::EmoticonDisplayUI, emoticonUI)

    static EmoticonUnlockUI* ShowUI() {
        return InstantiateTemplate("Prefabs/UI/Emoticon/EmoticonUnlock");
    }

    void SetEmoticonInfo(const EmoticonInfo* emoticonInfo, Action onSuccess);
};

}  // namespace orvane
