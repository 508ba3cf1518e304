#include "platform/engine/AudioSource.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace orvane {
namespace {

// The rate of the clips, so that the music need not be resampled while it plays.
constexpr int kSampleRate = 32000;
constexpr int kEffectChannels = 16;
constexpr int kMusicChannel = kEffectChannels;

struct Mixer {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::map<QString, Chunk> effects;
    QByteArray musicBytes;  // The mixer reads from these while it plays.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::array<const AudioSource*, kEffectChannels + 1> players{};

    /// The channel that plays the clip, or -1.
    int PlayEffect(const QString& clip) {
        auto effect = effects.find(clip);
        if (effect == effects.end()) {
            const QByteArray bytes = resources::Read(clip).value_or("");
            Chunk chunk(Mix_LoadWAV_RW(Stream(bytes), 1), Mix_FreeChunk);
            effect = effects.emplace(clip, std::move(chunk)).first;
        }
        const int channel = Mix_GroupAvailable(-1);
        if (!effect->second || channel < 0) return -1;
        Mix_Volume(channel, 0);  // Until the source sets its own.
        return Mix_PlayChannel(channel, effect->second.get(), 0);
    }

    int PlayMusic(const QString& clip) {
        music.reset();
        musicBytes = resources::Read(clip).value_or("");
        music.reset(Mix_LoadMUS_RW(Stream(musicBytes), 1));
        Mix_VolumeMusic(0);
        return music && Mix_PlayMusic(music.get(), -1) == 0 ? kMusicChannel : -1;
    }

    static SDL_RWops* Stream(const QByteArray& bytes) {
        return SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    }
};

std::unique_ptr<Mixer> mixer;

}  // namespace

AudioDevice::AudioDevice() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(QString("No sound: ") + SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    mixer = std::make_unique<Mixer>();
}

AudioDevice::~AudioDevice() {
    if (mixer) {
        mixer.reset();
        Mix_CloseAudio();
    }
    SDL_Quit();
}

void AudioSource::Play(const QString& clip) {
    Stop();
    clip_ = clip;
    if (!mixer) return;
    channel_ = kind_ == Kind::Music ? mixer->PlayMusic(clip) : mixer->PlayEffect(clip);
    if (channel_ >= 0) mixer->players[channel_] = this;
    ApplyVolume();
}

void AudioSource::Stop() {
    if (!HoldsChannel()) return;
    if (kind_ == Kind::Music) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(channel_);
    }
    mixer->players[std::exchange(channel_, -1)] = nullptr;
}

bool AudioSource::IsPlaying() const {
    return HoldsChannel() && (kind_ == Kind::Music ? Mix_PlayingMusic() : Mix_Playing(channel_));
}

void AudioSource::SetVolume(double volume) {
    volume_ = volume;
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

bool AudioSource::HoldsChannel() const {
    return mixer && channel_ >= 0 && mixer->players[channel_] == this;
}

void AudioSource::ApplyVolume() const {
    if (!HoldsChannel()) return;
    const int level = mute_ ? 0 : qRound(std::clamp(volume_, 0.0, 1.0) * MIX_MAX_VOLUME);
    if (kind_ == Kind::Music) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(channel_, level);
    }
}

}  // namespace orvane
