#include "platform/system/DeferredAudio.h"
#include "platform/system/Voices.h"
#include "support/ExpectedWarnings.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

const QUrl ding(u"qrc:/sounds/ding.wav"_s);
const QUrl button(u"qrc:/sounds/button.wav"_s);

struct FakeVoice final : Voice
{
    void start(double /*volume*/, Audio::Repeat /*repeat*/) override
    {
        sounding = true;
        ++starts;
    }
    void stop() override { sounding = false; }
    bool busy() const override { return sounding; }

    bool sounding = false;
    int starts = 0;
};

/// Whether a voice sounds, and how often it started.
using State = std::pair<bool, int>;

struct VoicesTest : testing::Test
{
    /// Of each voice made so far, in order.
    std::vector<State> states() const
    {
        std::vector<State> result(made.size());
        std::ranges::transform(made, result.begin(), [](const auto &voice) {
            return State{voice.second->sounding, voice.second->starts};
        });
        return result;
    }

    std::vector<std::pair<QUrl, FakeVoice *>> made;
    Voices voices{[this](const QUrl &sound) {
        auto voice = std::make_unique<FakeVoice>();
        made.emplace_back(sound, voice.get());
        return voice;
    }};
};

TEST_F(VoicesTest, ASoundPlayedAgainRingsOverItselfOnAFewVoicesMadeAsNeeded)
{
    const SoundChannel first = voices.play(ding, 1, Audio::Repeat::Once);
    voices.play(ding, 1, Audio::Repeat::Once);
    voices.play(ding, 1, Audio::Repeat::Once);
    EXPECT_THAT(states(), ElementsAre(State{true, 1}, State{true, 1}, State{true, 1}));

    // A voice that has ended takes the next play; the others ring on.
    made[1].second->sounding = false;
    voices.play(ding, 1, Audio::Repeat::Once);
    EXPECT_THAT(states(), ElementsAre(State{true, 1}, State{true, 2}, State{true, 1}));

    // Past the last voice the one that started longest ago starts again, and its old channel names nothing.
    voices.play(ding, 1, Audio::Repeat::Once);
    const SoundChannel sixth = voices.play(ding, 1, Audio::Repeat::Once);
    EXPECT_EQ(made.size(), Voices::voicesPerSound);
    EXPECT_THAT(states(), ElementsAre(State{true, 2}, State{true, 2}, State{true, 1}, State{true, 1}));
    voices.stop(first);
    EXPECT_TRUE(made[0].second->sounding);
    voices.stop(sixth);
    EXPECT_THAT(states(), ElementsAre(State{false, 2}, State{true, 2}, State{true, 1}, State{true, 1}));

    // Another sound has voices of its own.
    voices.play(button, 1, Audio::Repeat::Once);
    ASSERT_EQ(made.size(), Voices::voicesPerSound + 1);
    EXPECT_EQ(made.back().first, button);
    EXPECT_EQ(made[0].second->starts, 2);
}

TEST_F(VoicesTest, StoppingAllSilencesEveryVoiceOfEverySound)
{
    for (const QUrl &sound : {ding, ding, button, ding, button})
        voices.play(sound, 1, Audio::Repeat::Forever);
    ASSERT_EQ(made.size(), 5U);
    voices.stopAll();
    for (const auto &[sound, voice] : made)
        EXPECT_FALSE(voice->sounding) << sound.toString().toStdString();
}

// No sound server and so no audio device, as on the machines that run the tests: the real module loads, and every play
// and stop returns at once instead of waiting for a sound that will never be heard.
TEST(SystemAudio, WithoutAnAudioDeviceEveryPlayReturnsAtOnce)
{
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const ExpectedWarnings warnings;
    DeferredAudio audio({QStringLiteral(MARIVEND_AUDIO_MODULE_FOLDER)});
    QElapsedTimer timer;
    timer.start();
    const SoundChannel tick = audio.play(u"qrc:/sounds/dida.wav"_s, 0.3, Audio::Repeat::Forever);
    for (int die = 0; die < 3; ++die)
        audio.play(ding, 1, Audio::Repeat::Once);
    audio.stop(tick);
    audio.stopAll();
    EXPECT_TRUE(audio.loaded());
    EXPECT_LT(timer.elapsed(), 2000);
}

} // namespace
