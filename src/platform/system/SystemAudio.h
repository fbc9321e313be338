#pragma once

#include "platform/system/Voices.h"

#include <optional>

/// Plays on Qt's sound effects, a few for each sound (see Voices), each loaded at its first play and kept. Without an
/// audio device nothing is loaded at all. Made, used and destroyed in DeferredAudio's thread, as are all the effects.
class SystemAudio final : public Audio
{
public:
    SystemAudio();
    ~SystemAudio() override;
    Q_DISABLE_COPY_MOVE(SystemAudio)

    SoundChannel play(const QUrl &sound, double volume, Repeat repeat) override;
    void stop(SoundChannel channel) override { m_voices.stop(channel); }
    void stopAll() override { m_voices.stopAll(); }

private:
    Voices m_voices;
    std::optional<bool> m_hasDevice;
};
