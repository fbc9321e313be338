#pragma once

#include "platform/Audio.h"

#include <optional>

class CookieUtil;
class Random;

/// The sound effects. They play only while the user's switch and the application's active flag are both on.
class SoundFactory
{
public:
    /// None when nothing was played.
    using Channel = std::optional<SoundChannel>;

    SoundFactory(Audio &audio, Random &random, CookieUtil &store);

    bool soundOn() const { return m_soundOn; }
    /// Stored at once. What is playing goes on.
    void setSoundOn(bool on);
    bool activate() const { return m_activate; }
    /// False stops everything that is playing.
    void setActivate(bool active);
    void setVolume(double volume) { m_volume = volume; }

    Channel playButton() { return play("button"); }
    Channel playSelectCoin() { return play("select-coin"); }
    Channel playBet() { return play("bet"); }
    Channel playBetStart() { return play("bet-start"); }
    Channel playBetStop() { return play("bet-stop"); }
    Channel playBetTimeOver() { return play("bet-time-over"); }
    Channel playDing() { return play("ding"); }
    /// One of the four rattles of the dice in the cup.
    Channel playTouZiGun();
    /// The countdown's tick, over and over until `stopDida`.
    Channel playDida();
    void stopDida() { stop(m_dida); }

    /// Stops the channel, if there is one, and forgets it.
    void stop(Channel &channel);

private:
    Channel play(const char *effect) { return play(effect, m_volume, Audio::Repeat::Once); }
    Channel play(const char *effect, double volume, Audio::Repeat repeat);

    Audio &m_audio;
    Random &m_random;
    CookieUtil &m_store;
    Channel m_dida;
    double m_volume = 1;
    bool m_soundOn = true;
    bool m_activate = false;
};
