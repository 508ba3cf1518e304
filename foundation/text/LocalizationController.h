#pragma once

#include <QHash>

#include "platform/engine/Component.h"

namespace orvane {

/// The texts of the current language, from the resource "Files/gametext-<language>".
class LocalizationController : public Component {
public:
    static inline Ref<LocalizationController> Instance;

    QString language = "en";
    QHash<QString, QString> languageData;

    /// A language without a resource has no texts, so every label keeps its template's.
    void LoadLanguageData();
    void SetLanguage(const QString& newLanguage);

    /// Reads lines of key=text. Of two lines with one key the last counts.
    static QHash<QString, QString> Parse(const QString& lines);

protected:
    void Awake() override;
};

}  // namespace orvane
