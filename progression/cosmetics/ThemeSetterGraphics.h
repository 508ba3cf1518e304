#pragma once

#include <QVariantMap>

#include "progression/cosmetics/ThemeSetter.h"

namespace orvane {

/// How one surface looks in one theme.
struct ThemeGraphicsMapper {
    ThemeType theme;
    /// Values by the name of the target's property. A part that is left out stays as it is.
    QVariantMap look;
};

/// Restyles one surface, such as the table, from its mappers in "Catalogues/ThemeMappers".
class ThemeSetterGraphics : public ThemeSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(QObject, target)
    /// The surface's name in the catalogue.
    STATE(QString, mapperObject)

    // The properties of the target that take a mapper's parts: its picture, its colour, its outline
    // and the two colours of its blend.
    STATE(QString, sprite)
    STATE(QString, color)
    STATE(QString, outline)
    STATE(QString, color1)
    STATE(QString, color2)

protected:
    void Awake() override;
    void SetTheme() override;

private:
    /// The first is the look as the template gives it, which also serves any theme without a
    /// mapper.
    QList<ThemeGraphicsMapper> mappers;
};

}  // namespace orvane
