#pragma once

#include "platform/engine/RowTemplate.h"
#include "progression/cosmetics/ui/ThemeDisplayUI.h"

namespace orvane {

/// The shop of themes, a panel inside another screen.
class ThemeStore : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::RowTemplate, themeRef)
    /// Becomes a child of the selected cell.
    FIELD(QQuickItem, selectedBorder)
    /// Lists the catalogue's first theme too.
    STATE(bool, showDefault, true)

    void OnThemePressed(ThemeDisplayUI* cell);

protected:
    void Start() override;
};

}  // namespace orvane
