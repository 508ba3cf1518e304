/*
 * Loads the texts of the stored language in Awake and again on each SetLanguage, replacing the
 * whole table.
 */
#include "foundation/text/LocalizationController.h"

#include "platform/device/Settings.h"
#include "platform/engine/Resources.h"

namespace orvane {

void LocalizationController::Awake() {
    Instance = this;
    language = Settings::GetString("Language", "en");
    LoadLanguageData();
}

void LocalizationController::LoadLanguageData() {
    languageData = Parse(resources::ReadText("Files/gametext-" + language).value_or(""));
}

void LocalizationController::SetLanguage(const QString& newLanguage) {
    // Must precede the reload, which builds the resource's name from this field.
    language = newLanguage;
    Settings::SetString("Language", language);
    LoadLanguageData();
}

QHash<QString, QString> LocalizationController::Parse(const QString& lines) {
    QHash<QString, QString> texts;
    for (const QString& line : lines.split('\n')) {
        const QString text = line.section('=', 1, 1);
        // A line without '=' or with nothing after it, such as a blank one, adds no entry.
        if (!text.isEmpty()) texts.insert(line.section('=', 0, 0), text);
    }
    return texts;
}

}  // namespace orvane
