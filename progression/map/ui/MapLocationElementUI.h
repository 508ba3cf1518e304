#pragma once

#include "platform/engine/Component.h"
#include "progression/map/MapLocation.h"
#include "progression/map/ui/MapLocationUI.h"

namespace orvane {

/// A location's button on the trail.
class MapLocationElementUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    STATE(QString, wins)
    STATE(bool, playable)
    /// It pulses: the location is open and was never completed.
    STATE(bool, tween)

    void SetLocation(MapLocation* location, bool isPlayable) {
        Location = location;
        wins = location->WinsText();
        playable = isPlayable;
        tween = isPlayable && !location->WasCompleted();
    }

    void OnButtonPressed(const QString&) override { OnPressed(); }

private:
    void OnPressed() {
        if (MapLocationUI* screen = MapLocationUI::ShowUI()) screen->SetLocation(Location);
    }

    MapLocation* Location = nullptr;
};

}  // namespace orvane
