#pragma once

#include <QUrl>

/// Names one playing of a sound. Stopping a channel that has ended does nothing.
enum class SoundChannel : quint64 {};

class Audio
{
public:
    enum class Repeat { Once, Forever };

    virtual ~Audio() = default;

    virtual SoundChannel play(const QUrl &sound, double volume, Repeat repeat) = 0;
    virtual void stop(SoundChannel channel) = 0;
    virtual void stopAll() = 0;
};
