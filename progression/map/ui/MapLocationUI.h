#pragma once

#include "profile/avatars/ui/AvatarFrameDisplayUI.h"
#include "progression/map/MapLocation.h"
#include "progression/map/ui/OverlayUI.h"

namespace orvane {

/// A location's rewards and progress, and the start of its match.
class MapLocationUI : public OVERLAY_UI(MapLocationUI) {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(int, number)
    STATE(QString, coins)
    STATE(QString, wins)
    /// `wins` as a fraction.
    STATE(double, progress)
    STATE(int, finished)
    STATE(QString, entryfee)
    FIELD(orvane::AvatarFrameDisplayUI, frame)

    static MapLocationUI* ShowUI() { return InstantiateTemplate("Prefabs/UI/Map/MapLocation"); }
    void SetLocation(MapLocation* location);

    void OnButtonPressed(const QString& name) override;

private:
    void OnPlayPressed();
    void StartMatch();

    MapLocation* Location = nullptr;
};

}  // namespace orvane
