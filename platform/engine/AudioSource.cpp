#include "platform/engine/AudioSource.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <future>
#include <map>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Resources.h"

namespace orvane {
namespace {

// The rate of the clips, so that the music need not be resampled while it plays.
constexpr int kSampleRate = 32000;
constexpr int kEffectChannels = 16;
constexpr int kMusicChannel = kEffectChannels;

/// The calls into SDL. SDL and its mixer bring forty-four libraries with them, which every start
/// would wait for, so they are loaded on a thread of their own while the loader waits.
struct Sdl {
    // clang-format off
#define ORVANE_SDL_CALLS(X)                                                                 \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_GetError) X(SDL_Quit) X(SDL_RWFromConstMem)   \
    X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_AllocateChannels) X(Mix_GroupAvailable)       \
    X(Mix_LoadWAV_RW) X(Mix_FreeChunk) X(Mix_PlayChannelTimed) X(Mix_HaltChannel)          \
    X(Mix_Playing) X(Mix_Volume) X(Mix_LoadMUS_RW) X(Mix_FreeMusic) X(Mix_PlayMusic)       \
    X(Mix_HaltMusic) X(Mix_PlayingMusic) X(Mix_VolumeMusic)
    // clang-format on
#define ORVANE_SDL_POINTER(name) decltype(&::name) name = nullptr;
    ORVANE_SDL_CALLS(ORVANE_SDL_POINTER)

    /// False when the libraries or one of their calls are missing.
    bool Load() {
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        bool complete = true;
#define ORVANE_SDL_RESOLVE(name)                                       \
    name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
    complete = complete && name;
        ORVANE_SDL_CALLS(ORVANE_SDL_RESOLVE)
        return complete;
    }
#undef ORVANE_SDL_RESOLVE
#undef ORVANE_SDL_POINTER
#undef ORVANE_SDL_CALLS
};

Sdl sdl;

struct Mixer {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::map<QString, Chunk> effects;
    QByteArray musicBytes;  // The mixer reads from these while it plays.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, sdl.Mix_FreeMusic};
    QString musicClip;        // What `music` was loaded from.
    bool musicAhead = false;  // `music` was loaded while the device opened, and has not played.
    std::array<const AudioSource*, kEffectChannels + 1> players{};

    /// The decoded clip, null if it cannot be decoded.
    Mix_Chunk* Effect(const QString& clip) {
        auto effect = effects.find(clip);
        if (effect == effects.end()) {
            const QByteArray bytes = resources::Read(clip).value_or("");
            Chunk chunk(sdl.Mix_LoadWAV_RW(Stream(bytes), 1), sdl.Mix_FreeChunk);
            effect = effects.emplace(clip, std::move(chunk)).first;
        }
        return effect->second.get();
    }

    /// The channel that plays the clip, or -1.
    int PlayEffect(const QString& clip) {
        Mix_Chunk* effect = Effect(clip);
        const int channel = sdl.Mix_GroupAvailable(-1);
        if (!effect || channel < 0) return -1;
        sdl.Mix_Volume(channel, 0);  // Until the source sets its own.
        return sdl.Mix_PlayChannelTimed(channel, effect, 0, -1);
    }

    void LoadMusic(const QString& clip) {
        music.reset();
        musicBytes = resources::Read(clip).value_or("");
        music.reset(sdl.Mix_LoadMUS_RW(Stream(musicBytes), 1));
        musicClip = clip;
    }

    int PlayMusic(const QString& clip) {
        // Music that was loaded ahead is played as it is, once; every other play starts afresh.
        if (!std::exchange(musicAhead, false) || musicClip != clip) LoadMusic(clip);
        sdl.Mix_VolumeMusic(0);
        return music && sdl.Mix_PlayMusic(music.get(), -1) == 0 ? kMusicChannel : -1;
    }

    static SDL_RWops* Stream(const QByteArray& bytes) {
        return sdl.SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    }
};

/// Whether SDL is loaded at all, and the mixer once the device is open.
struct Opened {
    bool loaded = false;
    std::unique_ptr<Mixer> mixer;
};

bool wanted = false;  // An AudioDevice lives.

/// The clips to decode on the thread that opens the device.
struct Ahead {
    QStringList effects;
    QString music;
} ahead;

std::future<Opened> opening;
std::optional<Opened> opened;  // The result of `opening`, once it is needed.

void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

/// ALSA writes to standard error about each device it looks for and does not find: eight lines on
/// a machine without a sound card, where SDL then plays elsewhere or reports that there is no
/// sound. SDL loads the same library, so its handler applies there too; a real card still plays.
void QuietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&IgnoreAlsa);
}

Opened OpenDevice(const Ahead& clips) {
    Opened result{.loaded = sdl.Load()};
    if (!result.loaded) return result;
    QuietenAlsa();
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        sdl.Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        sdl.Mix_AllocateChannels(kEffectChannels);
        result.mixer = std::make_unique<Mixer>();
        for (const QString& clip : clips.effects) result.mixer->Effect(clip);
        if (!clips.music.isEmpty()) {
            result.mixer->LoadMusic(clips.music);
            result.mixer->musicAhead = true;
        }
    }
    return result;
}

void BeginOpening() {
    if (wanted && !opened && !opening.valid()) {
        opening = std::async(std::launch::async, OpenDevice, std::exchange(ahead, {}));
    }
}

/// Waits for the device to open, the first time that it is needed.
Mixer* TheMixer() {
    BeginOpening();
    if (!opened && opening.valid()) {
        opened = opening.get();
        if (!opened->loaded) Log::Info("No sound: SDL_mixer cannot be loaded");
        if (opened->loaded && !opened->mixer) {
            Log::Info(QString("No sound: ") + sdl.SDL_GetError());
        }
    }
    return opened ? opened->mixer.get() : nullptr;
}

}  // namespace

AudioDevice::AudioDevice() {
    wanted = true;
    // Loading takes the dynamic loader's lock, which the start needs for Qt's plugins; from the
    // second frame on, the loader scene only waits.
    Loop::Post([] { Loop::Post(BeginOpening); });
}

AudioDevice::~AudioDevice() {
    // A program that ends before its first sounds need not load SDL for that.
    wanted = false;
    if (opening.valid()) opened = opening.get();
    if (opened && opened->mixer) {
        opened->mixer.reset();
        sdl.Mix_CloseAudio();
    }
    if (opened && opened->loaded) sdl.SDL_Quit();
    opened.reset();
}

void AudioSource::Prepare(const QStringList& effects, const QString& music) {
    if (!opened && !opening.valid()) ahead = {effects, music};
}

void AudioSource::Play(const QString& clip) {
    Stop();
    clip_ = clip;
    Mixer* mixer = TheMixer();
    if (!mixer) return;
    channel_ = kind_ == Kind::Music ? mixer->PlayMusic(clip) : mixer->PlayEffect(clip);
    if (channel_ >= 0) mixer->players[channel_] = this;
    ApplyVolume();
}

void AudioSource::Stop() {
    if (!HoldsChannel()) return;
    if (kind_ == Kind::Music) {
        sdl.Mix_HaltMusic();
    } else {
        sdl.Mix_HaltChannel(channel_);
    }
    TheMixer()->players[std::exchange(channel_, -1)] = nullptr;
}

bool AudioSource::IsPlaying() const {
    return HoldsChannel() &&
           (kind_ == Kind::Music ? sdl.Mix_PlayingMusic() : sdl.Mix_Playing(channel_));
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
    // A source that never played need not wait for the device to open.
    if (channel_ < 0) return false;
    const Mixer* mixer = TheMixer();
    return mixer && mixer->players[channel_] == this;
}

void AudioSource::ApplyVolume() const {
    if (!HoldsChannel()) return;
    const int level = mute_ ? 0 : qRound(std::clamp(volume_, 0.0, 1.0) * MIX_MAX_VOLUME);
    if (kind_ == Kind::Music) {
        sdl.Mix_VolumeMusic(level);
    } else {
        sdl.Mix_Volume(channel_, level);
    }
}

}  // namespace orvane
