/*
 * Shows a theme's picture, title, price and ownership. SetTheme needs a non-null entry, unlike the
 * setters of the card back and emoticon widgets, which ignore null.
 */
#pragma once

#include "progression/cosmetics/ThemesHandler.h"
#include "progression/cosmetics/ui/CosmeticDisplayUI.h"

namespace orvane {

/// Shows a theme's preview.
class ThemeDisplayUI : public CosmeticDisplayUI {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QUrl, image)
    STATE(QString, title)

    const ThemeInfo* Theme = nullptr;

    void SetTheme(const ThemeInfo* theme) {
        Theme = theme;
        image = theme->sprite;
        title = theme->title;
        ShowStanding(*ThemesHandler::Instance, theme);
    }
};

}  // namespace orvane
