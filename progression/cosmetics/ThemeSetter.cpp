/*
 * Holds the current theme in a static that the setters compare in Update, and keeps its name in
 * the preferences.
 */
#include "progression/cosmetics/ThemeSetter.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/prefs/AppPrefs.h"

namespace orvane {

void ThemeSetter::LoadSelectedTheme() {
    // An unreadable name becomes Default, while a number such as "7" is kept as that value.
    Theme =
        ThemeFromName(AppPrefs::GetString("SelectedTheme", "Default")).value_or(ThemeType::Default);
    if (Theme != ThemeType::Default)
        AnalyticsController::LogEvent("LoadedTheme_" + ThemeName(Theme));
}

void ThemeSetter::SaveSelectedTheme(ThemeType theme) {
    Theme = theme;
    AppPrefs::SetString("SelectedTheme", ThemeName(theme));
}

}  // namespace orvane
