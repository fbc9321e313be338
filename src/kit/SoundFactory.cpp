/*
 * Plays embedded wave files through the audio backend. Each effect goes through one method that
 * checks both switches, so callers need no check of their own and simply get no channel while
 * sound is off.
 */
#include "kit/SoundFactory.h"

#include "core/store/CookieUtil.h"
#include "platform/Random.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

SoundFactory::SoundFactory(Audio &audio, Random &random, CookieUtil &store)
    : m_audio(audio)
    , m_random(random)
    , m_store(store)
{}

void SoundFactory::setSoundOn(bool on)
{
    m_soundOn = on;
    m_store.setValue(StoreKey::soundOn, on);
}

void SoundFactory::setActivate(bool active)
{
    m_activate = active;
    if (!active)
        m_audio.stopAll();
}

SoundFactory::Channel SoundFactory::playTouZiGun()
{
    // "touzi-4" fills two of the five places, the others one each.
    static constexpr std::array rattles{"touzi-4", "touzi-1", "touzi-2", "touzi-3", "touzi-4"};
    return play(rattles[m_random.below(rattles.size())]);
}

SoundFactory::Channel SoundFactory::playDida()
{
    constexpr double tickVolume = 0.3;
    // m_dida remembers a single channel. Without this stop, a second call would lose the first
    // tick, which repeats forever and would be out of reach of stopDida.
    stopDida();
    return m_dida = play("dida", tickVolume, Audio::Repeat::Forever);
}

void SoundFactory::stop(Channel &channel)
{
    // The caller's variable is emptied first, so stopping it twice does no harm.
    if (const Channel playing = std::exchange(channel, std::nullopt))
        m_audio.stop(*playing);
}

SoundFactory::Channel SoundFactory::play(const char *effect, double volume, Audio::Repeat repeat)
{
    if (!m_soundOn || !m_activate)
        return std::nullopt;
    return m_audio.play(QUrl(u"qrc:/sounds/%1.wav"_s.arg(QLatin1StringView(effect))), volume, repeat);
}
