/*
 * Fills the theme panel and handles its presses: an owned theme is selected and saved, an unowned
 * one is offered in a pop-up whose purchase action buys it and then selects it.
 */
#include "progression/cosmetics/ui/ThemeStore.h"

#include "foundation/analytics/AnalyticsController.h"
#include "progression/cosmetics/ThemeSetter.h"
#include "progression/cosmetics/ui/CosmeticGrid.h"
#include "progression/cosmetics/ui/ThemeUnlockUI.h"

namespace orvane {

void ThemeStore::Start() {
    // With showDefault off, the list starts at index 1, which leaves out the first theme.
    for (const ThemeInfo* theme : ThemesHandler::Instance->GetThemes().mid(showDefault ? 0 : 1)) {
        auto* cell = themeRef->Clone<ThemeDisplayUI>();
        cell->SetTheme(theme);
        if (cell->IsSelected()) selectedBorder->setParentItem(cell);
    }
    ReportPresses(themeRef->Clones<ThemeDisplayUI>(), this, &ThemeStore::OnThemePressed);
}

void ThemeStore::OnThemePressed(ThemeDisplayUI* cell) {
    ThemesHandler* handler = ThemesHandler::Instance;
    const ThemeInfo* theme = cell->Theme;
    // A theme's id doubles as its ThemeType value, so the two must stay in step.
    const auto type = static_cast<ThemeType>(theme->id);
    if (handler->IsPurchased(theme)) {
        selectedBorder->setParentItem(cell);
        handler->Select(theme->id);
        ThemeSetter::SaveSelectedTheme(type);
        AnalyticsController::LogEvent("SelectedTheme_" + ThemeName(type));
        return;
    }
    if (ThemeUnlockUI* shown = ThemeUnlockUI::ShowUI())
        shown->SetThemeInfo(theme, [=, cell = Ref(cell)] {
            handler->PurchaseTheme(theme->id);
            if (cell) {
                cell->SetTheme(theme);
                // The theme is owned by now, so this repeated press takes the branch above and
                // selects it.
                cell->OnPressed();
            }
            AnalyticsController::LogEvent("ThemePurchased_" + ThemeName(type));
        });
}

}  // namespace orvane
