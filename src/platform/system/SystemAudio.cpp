#include "platform/system/SystemAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace {

class EffectVoice final : public Voice
{
public:
    explicit EffectVoice(const QUrl &sound) { m_effect.setSource(sound); }

    void start(double volume, Audio::Repeat repeat) override
    {
        m_effect.setVolume(static_cast<float>(volume));
        m_effect.setLoopCount(repeat == Audio::Repeat::Forever ? QSoundEffect::Infinite : 1);
        m_effect.play();
    }
    void stop() override { m_effect.stop(); }
    // Already while its sound loads, so that two quick plays take two voices.
    bool busy() const override { return m_effect.isPlaying(); }

private:
    // Effects of one file share its decoded samples.
    QSoundEffect m_effect;
};

} // namespace

SystemAudio::SystemAudio()
    : m_voices([](const QUrl &sound) { return std::make_unique<EffectVoice>(sound); })
{}

SystemAudio::~SystemAudio() = default;

SoundChannel SystemAudio::play(const QUrl &sound, double volume, Repeat repeat)
{
    if (!m_hasDevice.has_value())
        m_hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    return *m_hasDevice ? m_voices.play(sound, volume, repeat) : SoundChannel{};
}

/// The module's one entry, which DeferredAudio looks up.
extern "C" Q_DECL_EXPORT Audio *makeSystemAudio()
{
    return new SystemAudio;
}
