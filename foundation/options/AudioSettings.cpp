/*
 * Loads the stored volumes and the notices switch into their controls, then passes each change on.
 * Both sliders report through OnButtonPressed under their object names, so those names must match
 * the strings tested there.
 */
#include "foundation/options/AudioSettings.h"

#include "foundation/sound/SoundController.h"
#include "match/flow/GameController.h"
#include "platform/device/Settings.h"

namespace orvane {

void AudioSettings::Start() {
    // Both values are set before the subscriptions, so loading them does not count as a change by
    // the player.
    musicSlider->value = SoundController::MusicVolume();
    sfxSlider->value = SoundController::SoundVolume();
    for (Slider* slider : {musicSlider, sfxSlider}) {
        slider->OnValueChanged.Subscribe(
            this, [this, slider](double) { OnButtonPressed(slider->objectName()); });
    }

    const bool allowed = Settings::GetInt("IsGamePlayPopups", 1) == 1;
    GameController::AllowGamePlayPopups = allowed;
    // The toggle's index runs opposite to the setting: a stored 1 selects toggle 0, and a stored 0
    // selects toggle 1.
    gamePopups->SetActive(allowed ? 0 : 1);
    gamePopups->OnToggleChange.Subscribe(this, &AudioSettings::OnGamePlayPopupToggle);
}

void AudioSettings::OnButtonPressed(const QString& name) {
    if (name == "MusicSlider") SoundController::SetMusicVolume(musicSlider->value);
    if (name == "SfxSlider") SoundController::SetSoundVolume(sfxSlider->value);
}

void AudioSettings::OnGamePlayPopupToggle(int index) {
    GameController::AllowGamePlayPopups = index == 0;
    Settings::SetInt("IsGamePlayPopups", index == 0 ? 1 : 0);
}

}  // namespace orvane
