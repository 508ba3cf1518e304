#pragma once

#include "platform/engine/AudioSource.h"

namespace orvane {

/// Plays the effects and the music of "Catalogues/Sounds" by name, at the player's volumes. Every
/// operation does nothing while there is no controller, and for an unknown name.
class SoundController : public Component {
public:
    struct SoundLink {
        QString name;
        QString sound;
        double volume = 1;
    };

    static inline Ref<SoundController> Instance;

    static void PlaySound(const QString& name, AudioSource* source = nullptr);
    static void PlayMusic(const QString& name, AudioSource* source = nullptr);
    /// Decodes these sounds and this music while the sound device opens, before their first play.
    static void Prepare(const QStringList& soundNames, const QString& musicName);
    /// Plays on "Button", "Popup", "Coins", "Voice", "BubblePop" or "Sound2".
    static void PlaySoundWithSource(const QString& clipname, const QString& sourcename);
    static void ButtonClick() { PlaySoundWithSource("Button", "Button"); }

    // The volumes are 0, and cannot be set, while the master switch is off.
    static double SoundVolume() { return soundVolume; }
    static double MusicVolume() { return musicVolume; }
    static bool IsVolume() { return isVolume; }
    static void SetSoundVolume(double volume);
    static void SetMusicVolume(double volume);
    static void SetIsVolume(bool on);

    /// Mute and unmute the effects, all but the button click.
    static void StopGameSounds() { MuteGameSounds(true); }
    static void PlayGameSounds() { MuteGameSounds(false); }
    static void MuteMusic(bool isMute);
    static void PlayGameMusic();
    static void StopSource(const QString& name);

    AudioSource* Source(const QString& name) const;
    AudioSource* soundSource = nullptr;
    AudioSource* musicSource = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    /// A catalogue with the sources that have played from it.
    struct Bank {
        QList<SoundLink> links;
        QList<Ref<AudioSource>> sources;
        double appliedVolume = 1;

        /// The clip of that name, or an empty one.
        QString Clip(const QString& name) const;
        void Play(const QString& name, AudioSource* source, double volume);
        void FollowVolume(double volume);
    };

    static void MuteGameSounds(bool mute);

    static inline double soundVolume = 1, musicVolume = 1;
    static inline bool isVolume = true;
    Bank sounds, musics;
};

}  // namespace orvane
