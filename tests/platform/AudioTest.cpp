#include "WaitUntil.h"
#include "platform/system/DeferredAudio.h"
#include "platform/system/Voices.h"
#include "support/ExpectedWarnings.h"

#include <QFile>
#include <QLibrary>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

const QUrl ding(u"qrc:/sounds/ding.wav"_s);
const QUrl button(u"qrc:/sounds/button.wav"_s);
const QUrl dida(u"qrc:/sounds/dida.wav"_s);

/// Against a hang, for what must come.
constexpr std::chrono::seconds guard(60);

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

// Every call reaches the module in the audio thread, which also makes and destroys it, and each of the caller's
// channels names the module's: a looping sound's however many have been played since.
TEST(DeferredAudio, CarriesOutEveryCallOnTheModuleInItsOwnThread)
{
    QLibrary module(QStringLiteral(NOTING_AUDIO_MODULE_FOLDER "/marivend-audio"));
    const auto takeNotedCalls = reinterpret_cast<void (*)(QStringList *)>(module.resolve("takeNotedCalls"));
    ASSERT_TRUE(takeNotedCalls) << module.errorString().toStdString();
    const QUrl roll(u"qrc:/sounds/touzi-1.wav"_s);
    constexpr int dings = 70;
    {
        DeferredAudio audio({QStringLiteral(NOTING_AUDIO_MODULE_FOLDER)});
        const SoundChannel tick = audio.play(dida, 0.3, Audio::Repeat::Forever);
        for (int played = 0; played < dings; ++played)
            audio.play(ding, 1, Audio::Repeat::Once);
        audio.stop(audio.play(roll, 1, Audio::Repeat::Once));
        audio.stop(tick);
        audio.stop(tick);
        audio.stopAll();
        ASSERT_TRUE(audio.carriedOut(QDeadlineTimer(guard)));
        EXPECT_TRUE(audio.loaded());
    }

    QStringList expected{u"made"_s, u"play dida.wav on 101"_s};
    for (int played = 0; played < dings; ++played)
        expected.append(u"play ding.wav on %1"_s.arg(102 + played));
    expected.append({u"play touzi-1.wav on 172"_s, u"stop 172"_s, u"stop 101"_s, u"stop all"_s, u"destroyed"_s});
    for (QString &call : expected)
        call.prepend(u"audio: "_s);
    QStringList noted;
    takeNotedCalls(&noted);
    EXPECT_EQ(noted, expected);
}

/// Qt looks for audio devices once in a process, so each test of the real module needs a process of its own, as CTest
/// gives it.
bool firstLookInThisProcess()
{
    static bool looked = false;
    return !std::exchange(looked, true);
}

// No sound server and so no audio device, as on the machines that run the tests: the real module loads in the audio
// thread, which carries out every play and stop, and stops with its owner.
TEST(SystemAudio, WithoutAnAudioDeviceTheModuleLoadsAndCarriesOutEveryCall)
{
    if (!firstLookInThisProcess())
        GTEST_SKIP() << "Qt has already looked for audio devices in this process";
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    const ExpectedWarnings warnings;
    {
        DeferredAudio audio({QStringLiteral(MARIVEND_AUDIO_MODULE_FOLDER)});
        EXPECT_FALSE(audio.loaded());
        const SoundChannel tick = audio.play(dida, 0.3, Audio::Repeat::Forever);
        for (int die = 0; die < 3; ++die)
            audio.play(ding, 1, Audio::Repeat::Once);
        audio.stop(tick);
        audio.stopAll();
        ASSERT_TRUE(audio.carriedOut(QDeadlineTimer(guard)));
        EXPECT_TRUE(audio.loaded());
    }
    EXPECT_TRUE(ServiceThread::threadsLeftBehindEnded(QDeadlineTimer(0)));
}

// A sound server that takes the connection and never answers holds up Qt's first look for an audio device for half a
// minute. The audio thread waits for it; the caller does not, not even to destroy the audio.
TEST(SystemAudio, ASilentSoundServerHoldsUpNoCall)
{
    if (!firstLookInThisProcess())
        GTEST_SKIP() << "Qt has already looked for audio devices in this process";
    const QTemporaryDir folder;
    QLocalServer server;
    ASSERT_TRUE(server.listen(folder.filePath(u"native"_s)));
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(server.fullServerName()));
    const ExpectedWarnings warnings;
    auto audio = std::make_unique<DeferredAudio>(QStringList{QStringLiteral(MARIVEND_AUDIO_MODULE_FOLDER)});

    const SoundChannel tick = audio->play(dida, 0.3, Audio::Repeat::Forever);
    ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections(); }));
    const std::unique_ptr<QLocalSocket> connection(server.nextPendingConnection());
    // The module has loaded and is looking for a device; these return all the same, and none is carried out.
    EXPECT_TRUE(audio->loaded());
    for (int die = 0; die < 3; ++die)
        audio->play(ding, 1, Audio::Repeat::Once);
    audio->stop(tick);
    audio->stopAll();
    EXPECT_FALSE(audio->carriedOut(QDeadlineTimer(0)));

    audio.reset();
    EXPECT_FALSE(ServiceThread::threadsLeftBehindEnded(QDeadlineTimer(0)));

    // Once the server hangs up, the look fails, and the thread left behind ends.
    connection->abort();
    EXPECT_TRUE(ServiceThread::threadsLeftBehindEnded(QDeadlineTimer(guard)));
}

} // namespace
