#include "platform/system/SystemAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

SystemAudio::SystemAudio() = default;
SystemAudio::~SystemAudio() = default;

SoundChannel SystemAudio::play(const QUrl &sound, double volume, Repeat repeat)
{
    const SoundChannel channel{++m_plays};
    if (!m_hasDevice.has_value())
        m_hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (!*m_hasDevice)
        return channel;

    Voice &voice = m_voices[sound];
    if (!voice.effect) {
        voice.effect = std::make_unique<QSoundEffect>();
        voice.effect->setSource(sound);
    }
    voice.channel = channel;
    voice.effect->setVolume(static_cast<float>(volume));
    voice.effect->setLoopCount(repeat == Repeat::Forever ? QSoundEffect::Infinite : 1);
    voice.effect->play();
    return channel;
}

void SystemAudio::stop(SoundChannel channel)
{
    for (const auto &[sound, voice] : m_voices) {
        if (voice.channel == channel)
            voice.effect->stop();
    }
}

void SystemAudio::stopAll()
{
    for (const auto &[sound, voice] : m_voices)
        voice.effect->stop();
}

/// The module's one entry, which DeferredAudio looks up.
extern "C" Q_DECL_EXPORT Audio *makeSystemAudio()
{
    return new SystemAudio;
}
