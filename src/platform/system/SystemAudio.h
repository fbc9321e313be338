#pragma once

#include "platform/Audio.h"

#include <map>
#include <memory>
#include <optional>

class QSoundEffect;

/// Each sound is loaded at its first play and kept. Without an audio device nothing is loaded at all.
class SystemAudio final : public Audio
{
public:
    SystemAudio();
    ~SystemAudio() override;

    SoundChannel play(const QUrl &sound, double volume, Repeat repeat) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;

private:
    struct Voice
    {
        std::unique_ptr<QSoundEffect> effect;
        SoundChannel channel{};
    };

    std::map<QUrl, Voice> m_voices;
    std::optional<bool> m_hasDevice;
    quint64 m_plays = 0;
};
