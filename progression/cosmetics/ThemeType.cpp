/*
 * Converts themes to names and back through one list. Its order must match the enum, because a
 * name's index is the theme's value.
 */
#include "progression/cosmetics/ThemeType.h"

#include <QStringList>

namespace orvane {

namespace {
const QStringList kThemeNames{"Default", "Dark", "PitchBlack", "Golden", "Rose"};
}

QString ThemeName(ThemeType theme) {
    const int number = static_cast<int>(theme);
    // A value past the list, such as 7, becomes "7", which ThemeFromName reads back as 7.
    return kThemeNames.value(number, QString::number(number));
}

std::optional<ThemeType> ThemeFromName(const QString& name) {
    if (kThemeNames.contains(name)) return static_cast<ThemeType>(kThemeNames.indexOf(name));
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    return isNumber ? std::optional(static_cast<ThemeType>(number)) : std::nullopt;
}

}  // namespace orvane
