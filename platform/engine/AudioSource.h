#pragma once

#include "platform/engine/Component.h"

namespace orvane {

/// Opens the sound device for as long as it lives. Without one, or without a device, sources keep
/// their state and stay silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
};

/// Plays one clip at a time.
class AudioSource : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Music is streamed and repeats; only one source at a time can play it.
    enum class Kind { Effect, Music };

    explicit AudioSource(Kind kind = Kind::Effect) : kind_(kind) {}
    ~AudioSource() override { Stop(); }

    /// Has the thread that opens the device also decode these clips, so that their first play need
    /// not wait for that. Once the device has begun to open, it does nothing.
    static void Prepare(const QStringList& effects, const QString& music);

    /// Plays the resource from its beginning, in place of whatever this source was playing.
    void Play(const QString& clip);
    void Stop();
    bool IsPlaying() const;
    /// The device took the last clip, and has not given its channel to another source since.
    bool HoldsChannel() const;
    const QString& Clip() const { return clip_; }

    double Volume() const { return volume_; }
    void SetVolume(double volume);
    void SetMute(bool mute);

private:
    void ApplyVolume() const;

    Kind kind_;
    QString clip_;
    double volume_ = 1;
    bool mute_ = false;
    int channel_ = -1;
};

}  // namespace orvane
