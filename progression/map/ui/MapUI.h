#pragma once

#include "progression/map/ui/OverlayUI.h"

namespace orvane {

/// One card for each country.
class MapUI : public OVERLAY_UI(MapUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes a MapElementUI.
    FIELD(orvane::RowTemplate, countryRef)
    /// The sprite of each country's card.
    STATE(QStringList, mapBackgrounds)

    static MapUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Map/Map"); }

protected:
    void Start() override;
};

}  // namespace orvane
