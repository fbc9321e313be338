#pragma once

#include "platform/Audio.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

/// What plays one sound once at a time.
class Voice
{
public:
    virtual ~Voice() = default;

    /// From the beginning, cutting off whatever it played.
    virtual void start(double volume, Audio::Repeat repeat) = 0;
    virtual void stop() = 0;
    /// Still playing, or about to once its sound has loaded.
    virtual bool busy() const = 0;
};

/// Gives each sound a few voices, so that a sound played again while it still sounds does not cut itself off: three
/// dings a third of a second apart ring together. A sound's voices are made as they are needed, and at most
/// `voicesPerSound`; when all of them are busy the one that started longest ago starts again.
class Voices final : public Audio
{
public:
    /// A few dings and clicks at once, and no more than that held for any sound.
    static constexpr size_t voicesPerSound = 4;

    using MakeVoice = std::function<std::unique_ptr<Voice>(const QUrl &sound)>;

    explicit Voices(MakeVoice makeVoice);
    ~Voices() override;
    Q_DISABLE_COPY_MOVE(Voices)

    SoundChannel play(const QUrl &sound, double volume, Repeat repeat) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;

private:
    struct Slot
    {
        std::unique_ptr<Voice> voice;
        /// The latest playing that this voice took on.
        SoundChannel channel{};
    };

    Slot &freeSlot(const QUrl &sound);

    MakeVoice m_makeVoice;
    std::map<QUrl, std::vector<Slot>> m_sounds;
    quint64 m_plays = 0;
};
