#pragma once

#include <QString>
#include <optional>

namespace orvane {

enum class ThemeType { Default, Dark, PitchBlack, Golden, Rose };

/// "PitchBlack" and so on; the decimal number of a value that has no name.
QString ThemeName(ThemeType theme);
/// Reads what ThemeName writes.
std::optional<ThemeType> ThemeFromName(const QString& name);

}  // namespace orvane
