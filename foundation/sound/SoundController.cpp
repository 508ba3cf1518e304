/*
 * Resolves names to clips through two banks read from the catalogue in Awake, one for effects and
 * one for music, and plays them on its own audio sources or on one the caller passes. Each bank
 * remembers the sources it has played on, and muting and volume changes go through that list. The
 * volume setters change only a number and the stored setting; Update carries the number to the
 * sources. The volumes and the switch are static, while the banks and sources belong to the
 * instance.
 */
#include "foundation/sound/SoundController.h"

#include "platform/device/Settings.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"

namespace orvane {
namespace {

constexpr const char* kIsVolumeKey = "Quellin.IsVolume";
constexpr const char* kSoundVolumeKey = "Quellin.SoundVolume";
constexpr const char* kMusicVolumeKey = "Quellin.MusicVolume";

QList<SoundController::SoundLink> ReadSoundLinks(const Json& entries, const QString& folder) {
    QList<SoundController::SoundLink> links;
    for (const Json& entry : entries) {
        JsonReader in(entry);
        const QString name = in.Text("name");
        links.append({name, folder + name + ".ogg", in.DoubleOr("volume", 1)});
    }
    return links;
}

}  // namespace

void SoundController::Awake() {
    Instance = this;
    const Json catalogue = resources::ReadCatalogue("Sounds");
    sounds.links = ReadSoundLinks(json::Field(catalogue, "sounds"), "Sounds/");
    musics.links = ReadSoundLinks(json::Field(catalogue, "musics"), "Music/");

    soundSource = AddComponent<AudioSource>(this);
    musicSource = AddComponent<AudioSource>(this, AudioSource::Kind::Music);
    for (const char* name : {"Button", "Popup", "Coins", "Voice", "BubblePop", "Sound2"}) {
        AddComponent<AudioSource>(this)->setObjectName(name);
    }
    // Needs Instance, set above, because SetIsVolume returns early without it. This also loads
    // both stored volumes, or zeroes them when the switch is off.
    SetIsVolume(Settings::GetInt(kIsVolumeKey, 1) == 1);
}

void SoundController::Update() {
    musics.FollowVolume(musicVolume);
    sounds.FollowVolume(soundVolume);
}

AudioSource* SoundController::Source(const QString& name) const {
    return findChild<AudioSource*>(name);
}

void SoundController::PlaySound(const QString& name, AudioSource* source) {
    if (Instance) Instance->sounds.Play(name, source ? source : Instance->soundSource, soundVolume);
}

void SoundController::PlayMusic(const QString& name, AudioSource* source) {
    if (Instance) Instance->musics.Play(name, source ? source : Instance->musicSource, musicVolume);
}

void SoundController::Prepare(const QStringList& soundNames, const QString& musicName) {
    if (!Instance) return;
    QStringList clips;
    for (const QString& name : soundNames) clips.append(Instance->sounds.Clip(name));
    // An unknown sound name gives an empty clip, which is dropped here.
    clips.removeAll(QString());
    AudioSource::Prepare(clips, Instance->musics.Clip(musicName));
}

void SoundController::PlaySoundWithSource(const QString& clipname, const QString& sourcename) {
    // An unknown source name gives null, and PlaySound then falls back to soundSource.
    if (Instance) PlaySound(clipname, Instance->Source(sourcename));
}

void SoundController::SetSoundVolume(double volume) {
    if (!Instance || !isVolume) return;
    soundVolume = volume;
    Settings::SetFloat(kSoundVolumeKey, volume);
}

void SoundController::SetMusicVolume(double volume) {
    if (!Instance || !isVolume) return;
    musicVolume = volume;
    Settings::SetFloat(kMusicVolumeKey, volume);
}

void SoundController::SetIsVolume(bool on) {
    if (!Instance) return;
    isVolume = on;
    // Switching off zeroes the volumes in memory only. The stored ones stay untouched and return
    // when the switch goes on again.
    soundVolume = on ? Settings::GetFloat(kSoundVolumeKey, 1) : 0;
    musicVolume = on ? Settings::GetFloat(kMusicVolumeKey, 1) : 0;
    Settings::SetInt(kIsVolumeKey, on);
}

void SoundController::MuteGameSounds(bool mute) {
    if (!Instance) return;
    for (AudioSource* source : Instance->sounds.sources) {
        if (source && source != Instance->Source("Button")) source->SetMute(mute);
    }
}

void SoundController::MuteMusic(bool isMute) {
    if (!Instance) return;
    for (AudioSource* source : Instance->musics.sources) {
        if (source) source->SetMute(isMute);
    }
}

void SoundController::PlayGameMusic() {
    // Music already running on musicSource goes on instead of starting over.
    if (Instance && !Instance->musicSource->IsPlaying()) PlayMusic("Background");
}

void SoundController::StopSource(const QString& name) {
    if (AudioSource* source = Instance ? Instance->Source(name) : nullptr) source->Stop();
}

QString SoundController::Bank::Clip(const QString& name) const {
    const auto link = std::ranges::find(links, name, &SoundLink::name);
    return link == links.end() ? QString() : link->sound;
}

void SoundController::Bank::Play(const QString& name, AudioSource* source, double volume) {
    const auto link = std::ranges::find(links, name, &SoundLink::name);
    if (link == links.end()) return;
    // The player's volume scales the clip's own: 0.5 with a clip at 0.8 plays at 0.4.
    source->SetVolume(volume * link->volume);
    source->Play(link->sound);
    // Dropping dead references and an earlier entry of this source keeps the list from growing
    // with every play.
    sources.removeIf([source](const Ref<AudioSource>& old) { return !old || old == source; });
    sources.append(source);
}

void SoundController::Bank::FollowVolume(double volume) {
    // The sources are touched only when the volume differs from the one applied last. Going from 1
    // to 0.4, the exchange returns 1 and the loop runs; on the next update it returns 0.4 and the
    // method ends here.
    if (std::exchange(appliedVolume, volume) == volume) return;
    for (AudioSource* source : sources) {
        if (!source) continue;
        // A source tells its clip, not the name it was played by, so the link is found by sound. A
        // clip outside this bank keeps its volume.
        const auto link = std::ranges::find(links, source->Clip(), &SoundLink::sound);
        if (link != links.end()) source->SetVolume(volume * link->volume);
    }
}

}  // namespace orvane
