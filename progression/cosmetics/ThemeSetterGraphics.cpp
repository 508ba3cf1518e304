/*
 * Restyles a target by writing a theme's stored property values to it. Awake builds the mappers
 * before it calls the base's Awake, since that may apply the current theme at once and SetTheme
 * needs at least the first mapper.
 */
#include "progression/cosmetics/ThemeSetterGraphics.h"

#include <QColor>

#include "platform/engine/Resources.h"

namespace orvane {

void ThemeSetterGraphics::Awake() {
    const QList<std::pair<const char*, QString>> colorParts{
        {"color", color}, {"outline", outline}, {"color1", color1}, {"color2", color2}};
    const Json catalogue = resources::ReadCatalogue("ThemeMappers");

    mappers = {{ThemeType::Default, {}}};
    for (const Json& entry : json::Field(catalogue, mapperObject->toStdString())) {
        JsonReader in(entry);
        QVariantMap look;
        if (in.Has("sprite")) look[sprite] = resources::Sprite(in.Text("sprite"));
        for (const auto& [part, name] : colorParts) {
            if (in.Has(part)) look[name] = QColor(in.Text(part));
        }
        // Whatever a theme changes is first copied from the untouched target, so that going back
        // to Default can undo it.
        for (const QString& name : look.keys())
            mappers.first().look[name] = target->property(qPrintable(name));
        mappers.append({ThemeFromName(in.Text("theme")).value_or(ThemeType::Default), look});
    }
    ThemeSetter::Awake();
}

void ThemeSetterGraphics::SetTheme() {
    // The base sets type to the current theme, which the search below relies on.
    ThemeSetter::SetTheme();
    const auto found = std::ranges::find(mappers, type, &ThemeGraphicsMapper::theme);
    const QVariantMap& look = (found == mappers.end() ? mappers.first() : *found).look;
    for (const QString& name : look.keys()) target->setProperty(qPrintable(name), look[name]);
}

}  // namespace orvane
