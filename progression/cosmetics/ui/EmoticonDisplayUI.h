/*
 * Declares the animated cell that the shop, the selection panel and the unlock pop-up all use to
 * show an emoticon.
 */
#pragma once

#include "progression/cosmetics/skeleton/SkeletonGraphic.h"
#include "progression/cosmetics/ui/CosmeticDisplayUI.h"

namespace orvane {

/// Plays an emoticon.
class EmoticonDisplayUI : public CosmeticDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::SkeletonGraphic, animator)

    const EmoticonInfo* Emoticon = nullptr;

    /// Null changes nothing.
    void SetEmoticon(const EmoticonInfo* emoticon);
};

}  // namespace orvane
