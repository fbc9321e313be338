/*
 * Keeps slots for each sound, pairing a voice with the number of its latest playing. play picks a
 * slot, numbers it and starts its voice; stop searches the slots of every sound for that number.
 */
#include "platform/system/Voices.h"

#include <algorithm>
#include <utility>

Voices::Voices(MakeVoice makeVoice)
    : m_makeVoice(std::move(makeVoice))
{}

Voices::~Voices() = default;

SoundChannel Voices::play(const QUrl &sound, double volume, Repeat repeat)
{
    Slot &slot = freeSlot(sound);
    // Counts from 1, so no playing has the number 0.
    slot.channel = SoundChannel{++m_plays};
    slot.voice->start(volume, repeat);
    return slot.channel;
}

void Voices::stop(SoundChannel channel)
{
    // A channel whose voice has since been taken over names nothing any more.
    for (auto &[sound, held] : m_sounds) {
        for (Slot &slot : held) {
            if (slot.channel == channel)
                return slot.voice->stop();
        }
    }
}

void Voices::stopAll()
{
    for (auto &[sound, held] : m_sounds) {
        for (Slot &slot : held)
            slot.voice->stop();
    }
}

// With four busy voices on channels 3, 5, 6 and 9, the next play takes over 3. The reference holds
// only until the sound gets another slot, which may move the vector's elements.
Voices::Slot &Voices::freeSlot(const QUrl &sound)
{
    std::vector<Slot> &held = m_sounds[sound];
    if (const auto idle = std::ranges::find_if(held, [](const Slot &slot) { return !slot.voice->busy(); });
        idle != held.end())
        return *idle;
    if (held.size() < voicesPerSound)
        return held.emplace_back(Slot{m_makeVoice(sound), {}});
    // Channels count up, so the lowest started first.
    return *std::ranges::min_element(held, {}, [](const Slot &slot) { return slot.channel; });
}
