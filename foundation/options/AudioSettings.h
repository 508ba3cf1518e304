#pragma once

#include "foundation/widgets/ToggleGroupExtended.h"
#include "platform/engine/controls/Slider.h"

namespace orvane {

/// The panel of the two volumes and the switch for the notices of a match.
class AudioSettings : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    FIELD(orvane::Slider, musicSlider)
    FIELD(orvane::Slider, sfxSlider)
    /// Its first toggle allows the notices and its second suppresses them.
    FIELD(orvane::ToggleGroupExtended, gamePopups)

    void OnButtonPressed(const QString& name) override;
    void OnGamePlayPopupToggle(int index);

protected:
    void Start() override;
};

}  // namespace orvane
