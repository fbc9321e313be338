// The program as it ships, in real time, against a bare window.

#include "bench/Process.h"
#include "core/protocol/Codes.h"
#include "core/store/StoreKey.h"
#include "standin/Seed.h"
#include "standin/StandIn.h"

#include <QDir>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The splash, the form's fade and the toast of the connection are over by then.
constexpr auto timeToRest = 6s;
constexpr auto stillTime = 4s;
// At one reading every 250 ms, playRound() takes 52 of them.
constexpr auto resultShow = 13s;

// Pairs a client in a process of its own with a server that lives in this one. The server member
// is built before the constructor's body, which writes its address into the client's settings.
// Waits for the client go through pass(), which keeps this process's event loop running meanwhile.
class Program : public testing::Test
{
protected:
    /// Sets up a returning user of the stand-in server.
    Program()
    {
        const QDir home(qEnvironmentVariable("XDG_DATA_HOME"));
        home.mkdir(u"marivend"_s);
        QJsonObject seen;
        for (const StoreKey::Key flag : {StoreKey::notFirst, StoreKey::initGuide, StoreKey::playerGameFirst})
            seen.insert(flag, true);
        // Opening for writing empties the file, so nothing that an earlier client stored reaches
        // the next test.
        write(home.filePath(u"marivend/mvdGame2.json"_s), QJsonDocument(seen).toJson());
        write(home.filePath(u"marivend.ini"_s),
              u"url=%1\napiUrl=%1\nsocketPort=%2\n"_s.arg(server.webUrl().toString()).arg(server.gamePort()).toUtf8());
    }

    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }

    // A Process can be neither copied nor moved, so it has to be returned straight from the
    // expression that makes it.
    static Process launchClient(const QProcessEnvironment &environment = {})
    {
        return Process(CLIENT_PROGRAM, {u"--size"_s, u"640x960"_s}, environment);
    }

    bool wasAsked(int code) { return std::ranges::count(server.takeRequests(), code, &standin::Request::code) > 0; }

    /// Logs in, bets and watches the result. Gives the most memory that the client held on the way.
    double playRound(Process &client)
    {
        // These points fit the 640x960 window of launchClient(). A click that misses raises no
        // error by itself; wasAsked() notices it by the request that is missing.
        client.click(340, 455);
        client.type(u"player1"_s);
        client.click(340, 539);
        client.type(standin::seededPassword);
        client.click(190, 716);
        pass(2s);
        EXPECT_TRUE(wasAsked(CommandOfGame::JOIN_GAME));

        server.nextPhase();
        pass(500ms);
        client.click(232, 800);
        client.click(300, 590);
        pass(1s);
        EXPECT_TRUE(wasAsked(CommandOfGame::BET));

        // Two steps, as the end of betting is a phase of its own before the result.
        server.nextPhase();
        server.nextPhase();
        double peak = 0;
        for (auto shown = 0ms; shown < resultShow; shown += 250ms) {
            peak = std::max(peak, client.memory());
            pass(250ms);
        }
        // The fourth step of the round brings the server back to the phase it began in, ready for
        // the next client in Footprint.
        server.nextPhase();
        return peak;
    }

    standin::StandIn server{QDateTime::currentMSecsSinceEpoch};
};

TEST_F(Program, Start)
{
    // Each temporary Process is killed once its time is read, so the two programs do not run side
    // by side.
    const Medians times = interleave(
        41, [] { return launchClient().timeToFirstFrame(); }, [] { return Process(BARE_PROGRAM).timeToFirstFrame(); });
    Report::ratio("start to first frame", times, "ms", "bare window", 1.4);
}

TEST_F(Program, StartAtPixelRatio2)
{
    // Each picture has four times the pixels.
    QProcessEnvironment environment;
    // Both programs get the factor, so the ratio shows what the client adds and not what the
    // larger window costs.
    environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
    const Medians times = interleave(
        41, [&environment] { return launchClient(environment).timeToFirstFrame(); },
        [&environment] { return Process(BARE_PROGRAM, {}, environment).timeToFirstFrame(); });
    Report::ratio("start to first frame at pixel ratio 2", times, "ms", "bare window at ratio 2", 1.4);
}

TEST_F(Program, Footprint)
{
    Samples bareMemory, bareLoad, loginMemory, loginLoad, roomMemory;
    int stillFrames = 0;
    // Processor time over real time: 20 ms used within 4 s make 0.5 %, which is just too much for
    // the goal below.
    const auto percentOfCore = [](const Process &process) {
        const double before = process.processorTime();
        const Stopwatch watch;
        pass(stillTime);
        return (process.processorTime() - before) / watch.milliseconds() * 100;
    };

    // The inner block ends the bare window before the client starts. Within a turn the order
    // matters: the login screen has to be measured before playRound() leaves it.
    for (int turn = 0; turn < 3; ++turn) {
        {
            const Process bare(BARE_PROGRAM);
            pass(1s);
            bareLoad.push_back(percentOfCore(bare));
            bareMemory.push_back(bare.memory());
        }
        Process client = launchClient();
        pass(timeToRest);
        const int framesBefore = client.framesDrawn();
        loginLoad.push_back(percentOfCore(client));
        // Summed over the turns, so a single frame drawn on a still screen in one of them fails
        // the row.
        stillFrames += client.framesDrawn() - framesBefore;
        loginMemory.push_back(client.memory());
        roomMemory.push_back(playRound(client));
    }

    Report::ratio("memory on the login screen", {median(loginMemory), median(bareMemory)}, "MiB", "bare window", 1.8);
    Report::ratio("memory in the room, peak of a round", {median(roomMemory), median(bareMemory)}, "MiB", "bare window",
                  2.5);
    Report::row("CPU on a still screen",
                Report::figure(median(loginLoad), "%, ") + std::to_string(stillFrames) + " frames",
                Report::figure(median(bareLoad), "%, bare window"), "under 0.5 %, no frames",
                median(loginLoad) < 0.5 && stillFrames == 0);
}

} // namespace
