#pragma once

#include "platform/Audio.h"

#include <memory>

/// Loads the audio module at the first sound. Linked in, Qt Multimedia and its dozen codec libraries would make every
/// start a tenth slower. Without the module the client is silent.
class DeferredAudio final : public Audio
{
public:
    SoundChannel play(const QUrl &sound, double volume, Repeat repeat) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;

private:
    std::unique_ptr<Audio> m_audio;
    bool m_looked = false;
};
