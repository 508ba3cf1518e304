/*
 * Shows one theme with the shared purchase card. Themes are offered with the Shop source, so the
 * card shows a price for each. Call SetThemeInfo after ShowUI, with an entry that is not null.
 */
#pragma once

#include "foundation/screens/BaseUI.h"
#include "progression/cosmetics/ui/ThemeDisplayUI.h"
#include "progression/cosmetics/ui/UnlockCard.h"

namespace orvane {

/// Offers one theme.
class ThemeUnlockUI : public BASE_UI(ThemeUnlockUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::UnlockCard, card)
    FIELD(orvane::ThemeDisplayUI, themeUI)

    static ThemeUnlockUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Themes/ThemeUnlock"); }

    void SetThemeInfo(const ThemeInfo* themeInfo, Action onSuccess) {
        themeUI->SetTheme(themeInfo);
        card->Offer(*themeInfo, "theme", UnlockCard::Source::Shop, std::move(onSuccess));
    }
};

}  // namespace orvane
