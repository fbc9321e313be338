/*
 * Tests the client from the outside: the position its heartbeats report, a store that cannot be
 * written, the splash pictures, suspension, and moving about with the bottom bar and the back key.
 * Most tests move time on with screen().advance and then look at recorded requests, sounds or
 * visible views. Application sets the location's behaviour by hand, while RealLocation puts a real
 * SystemLocation in its place, so some of its tests must also wait in real time.
 */
#include "app/LocationLookup.h"
#include "kit/SoundFactory.h"
#include "kit/stage/Stage.h"
#include "platform/WaitUntil.h"
#include "platform/system/SystemLocation.h"
#include "support/ExpectedWarnings.h"
#include "support/SilentBus.h"
#include "support/StandInClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Application : public ScriptedClient
{
protected:
    /// The position that each heartbeat so far has reported.
    QStringList heartbeats() const
    {
        // A heartbeat sent without a position adds an empty string, so the list's length counts
        // the heartbeats as well.
        QStringList positions;
        for (const HttpRequest &request : http.requests) {
            for (const auto &[name, value] : request.form) {
                if (name == "client_geo")
                    positions.append(value);
            }
        }
        return positions;
    }
};

TEST_F(Application, TheHeartbeatWaitsForAPositionTenSecondsAtMost)
{
    // Each starts the client and lets it come to the lookup.
    const auto start = [this](bool supported, bool permitted) {
        // The requests of the previous start would otherwise be counted in this one.
        http.requests.clear();
        location.supported = supported;
        location.permitted = permitted;
        create();
        launch();
        screen().advance(500ms);
    };

    // With no location support there is nothing to wait for, so the first heartbeat goes out at
    // once, without a position.
    start(false, true);
    EXPECT_THAT(heartbeats(), ElementsAre(""));

    // The heartbeat is held until the first position arrives. The second position, 1,1, must be
    // ignored: the heartbeat a minute later repeats the first.
    start(true, true);
    EXPECT_THAT(heartbeats(), IsEmpty());
    emit location.updated(22.5, 114.25);
    emit location.updated(1, 1);
    screen().advance(60s);
    EXPECT_THAT(heartbeats(), ElementsAre("22.5,114.25", "22.5,114.25"));
    EXPECT_FALSE(location.updating);

    // A service that says nothing, and finds the position only later.
    start(true, true);
    // One millisecond short of the limit nothing may have been sent; the next millisecond releases
    // the heartbeat with an empty position.
    screen().advance(LocationLookup::patience - 1ms);
    EXPECT_THAT(heartbeats(), IsEmpty());
    screen().advance(1ms);
    EXPECT_THAT(heartbeats(), ElementsAre(""));
    // Running out of patience frees the heartbeat but does not end the lookup, so a late position
    // still reaches the next heartbeat.
    EXPECT_TRUE(location.updating);
    emit location.updated(22.5, 114.25);
    EXPECT_FALSE(location.updating);
    screen().advance(60s);
    EXPECT_THAT(heartbeats(), ElementsAre("", "22.5,114.25"));

    // A failure releases the heartbeat immediately, and the time limit passing afterwards must not
    // send a second one.
    start(true, true);
    emit location.failed();
    EXPECT_THAT(heartbeats(), ElementsAre(""));
    screen().advance(LocationLookup::patience);
    EXPECT_THAT(heartbeats(), ElementsAre(""));

    // Without permission the first heartbeat goes out empty. Permission granted later starts the
    // lookup after all, and the following heartbeat carries its position.
    start(true, false);
    location.permitted = true;
    emit location.permissionChanged();
    emit location.updated(-1.5, 2);
    screen().advance(60s);
    EXPECT_THAT(heartbeats(), ElementsAre("", "-1.5,2"));
}

TEST_F(Application, AStoreThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn)
{
    // No folder can be made where a file is, whoever the user.
    const QTemporaryDir home;
    QFile blocker(home.filePath("marivend"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    // The store's path runs through the blocker as if it were a folder, so creating the file must
    // fail.
    storePath = blocker.fileName() + "/mvdGame2.json";
    const ExpectedWarnings warnings;

    openLoginForm();
    EXPECT_EQ(messageBox(), "警告|本地数据保存失败，退出后将无法保留本次的设置！");
    screen().screenshot("store-unwritable");
    screen().tap("okayBtn");
    submitLogin("player1", "123456");
    server.answer(CommandOfCommon::LOGIN, R"({"f": 0, "p": {"un": "player1", "pun": "banker"}})"_json);
    screen().settle();
    EXPECT_TRUE(screen().shows("PlayerGameView"));
    // The user name has been stored since the first report, yet no second box may appear.
    EXPECT_EQ(messageBox(), "");
    EXPECT_EQ(core().store.getValue(StoreKey::userName), Json("player1")) << "the run remembers it";
    EXPECT_FALSE(QFile::exists(storePath));
}

TEST_F(Application, TheSplashShowsEveryPictureDrawnAheadForIt)
{
    // Each picture that no form takes is a warning. CTest runs this at several device pixel ratios as well.
    const double ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    for (const QSize size : {QSize(640, 960), QSize(360, 800), QSize(540, 960), QSize(1024, 768)}) {
        windowSize = size;
        create();
        // If the scale factor did not take effect, the test would pass while checking the pictures
        // of another ratio.
        ASSERT_EQ(context().stage.window().effectiveDevicePixelRatio(), ratio);
        // Created anew for each size, so a warning is reported with the window size that caused
        // it.
        ExpectedWarnings warnings;
        launch();
        EXPECT_THAT(warnings.take(), IsEmpty()) << size.width() << 'x' << size.height();
    }
}

/// The client with one of Qt's own position sources.
class RealLocation : public Application
{
protected:
    // The client uses `systemLocation`, which is destroyed before the base class, so the client
    // has to end here while the source still exists.
    ~RealLocation() override { quit(); }

    /// Starts the client and lets it come to the lookup.
    void start()
    {
        launch();
        screen().advance(500ms);
    }

    /// By default the system's own, whatever the machine that runs the test has.
    std::unique_ptr<SystemLocation> systemLocation = std::make_unique<SystemLocation>();

private:
    // Everything but the location comes from the base fixture. A test that wants another source
    // must assign it before start(), as the client is given the object held at that time.
    Platform platform() override { return {clock, random, socket, http, keyStore, audio, *systemLocation, device}; }
};

TEST_F(RealLocation, TheSystemsSourceHoldsTheHeartbeatBackTenSecondsAtMost)
{
    // Where no location service runs, Qt still hands out a source, which would never answer.
    start();
    // Whether the source fails at once or stays silent, the outcome by now is the same: one
    // heartbeat without a position.
    screen().advance(LocationLookup::patience);
    EXPECT_THAT(heartbeats(), ElementsAre(""));
}

TEST_F(RealLocation, ASilentSourceHoldsTheHeartbeatBackTenSeconds)
{
    // A receiver that plays back an empty log of positions.
    const QTemporaryDir folder;
    QFile log(folder.filePath("log.nmea"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    systemLocation = std::make_unique<SystemLocation>("nmea", QVariantMap{{"nmea.source", log.fileName()}});
    ASSERT_TRUE(systemLocation->isSupported());
    start();
    // Waits in real time until the source has done what it was asked, so that the silence tested
    // next comes from the empty log and not from a source still starting up.
    ASSERT_TRUE(systemLocation->carriedOut(QDeadlineTimer(60s)));
    screen().advance(LocationLookup::patience - 1ms);
    EXPECT_THAT(heartbeats(), IsEmpty());
    screen().advance(1ms);
    EXPECT_THAT(heartbeats(), ElementsAre(""));
}

TEST_F(RealLocation, ARefusalStartsTheHeartbeatAtOnce)
{
    // A receiver on a port where nothing listens.
    systemLocation = std::make_unique<SystemLocation>("nmea", QVariantMap{{"nmea.source", "socket://127.0.0.1:1"}});
    const ExpectedWarnings warnings;
    start();
    // The refusal comes from a real socket, so real events are processed until it shows. The guard
    // makes a refusal that never comes fail the test instead of hanging it. The screen's clock is
    // not advanced here, so the heartbeat cannot be owed to the time limit.
    const QDeadlineTimer guard(60s);
    while (heartbeats().isEmpty() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_THAT(heartbeats(), ElementsAre(""));
}

TEST_F(RealLocation, AServiceThatNeverAnswersHoldsUpNeitherTheWindowNorTheHeartbeat)
{
    // Even asking the system's source what it can do is a call to that service.
    SilentLocationService service;
    ASSERT_TRUE(service.ready());
    int failures = 0;
    QObject::connect(systemLocation.get(), &Location::failed, [&failures] { ++failures; });
    start();
    ASSERT_TRUE(service.wasAsked());
    screen().advance(LocationLookup::patience - 1ms);
    EXPECT_THAT(heartbeats(), IsEmpty());
    screen().advance(1ms);
    EXPECT_THAT(heartbeats(), ElementsAre(""));
    // A deadline of 0 only polls: the request to the service is still open although the heartbeat
    // has already gone out.
    EXPECT_FALSE(systemLocation->carriedOut(QDeadlineTimer(0))) << "the service should still be being asked";

    // Once the service goes, the bus answers for it, and the source turns out to know no way.
    service.leave();
    EXPECT_TRUE(systemLocation->carriedOut(QDeadlineTimer(60s)));
    // The failure must be reported exactly once, and the next heartbeat still goes out, again
    // without a position.
    EXPECT_TRUE(waitUntil([&] { return failures == 1; }));
    screen().advance(60s);
    EXPECT_THAT(heartbeats(), ElementsAre("", ""));
}

TEST_F(Application, SuspensionMutesAGameButEndsALoginScreen)
{
    logIn(R"({"un": "player1", "pun": "banker"})"_json);
    emit device.deactivated();
    EXPECT_THAT(audio.playing, IsEmpty());
    // The return value tells whether the sound was played: refused while suspended, accepted again
    // after activation.
    EXPECT_FALSE(context().sounds.playDing());
    emit device.activated();
    EXPECT_TRUE(context().sounds.playDing());
    EXPECT_FALSE(device.exited);

    // The block notice makes the client leave the game, so the next deactivation meets it outside
    // a game and ends it.
    server.send(CommandOfMember::SEND_BLOCK_TIP);
    server.expect(CommandOfGame::LEFT_GAME);
    emit device.deactivated();
    EXPECT_TRUE(device.exited);
}

using Navigator = StandInClient;

TEST_F(Navigator, AccountPushesReachThePanel)
{
    logIn("player1");
    server.push(CommandOfCommon::UPDATE_GOLD, QJsonObject{{"g", 12.345}, {"gg", 0}});
    screen().settle();
    EXPECT_EQ(screen().text("lbl_ug"), "12.35");
    // This push carries only `gg`, so the earlier `g` must have been kept: 12.345 + 1000 is shown
    // as 1,012.35.
    server.push(CommandOfMember::UPDATE_INFO_TIP, QJsonObject{{"gg", 1000}});
    screen().settle();
    EXPECT_EQ(screen().text("lbl_ug"), "1,012.35");
}

TEST_F(Navigator, ATapOnTheMarkedEntryUnmarksItAndStaysWhereItIs)
{
    logIn("banker");
    EXPECT_EQ(screen().property("BottomButtonBar", "selectedIndex"), 2);
    // Drops the sounds of the login, so that the checks below see those of the taps alone.
    audio.played.clear();
    screen().tap("BottomButtonBar/tab2");
    EXPECT_THAT(takeCodes(), IsEmpty()) << "a tap on the room's own entry must not leave the room";
    EXPECT_TRUE(screen().shows("BankerGameView"));
    // An index of -1 means that no entry is marked. The unmarking tap is silent, and the tap that
    // marks the entry again plays the button sound.
    EXPECT_EQ(screen().property("BottomButtonBar", "selectedIndex"), -1);
    EXPECT_THAT(audio.played, IsEmpty());

    screen().tap("BottomButtonBar/tab2");
    EXPECT_EQ(screen().property("BottomButtonBar", "selectedIndex"), 2);
    EXPECT_THAT(audio.played, ElementsAre("button"));
    EXPECT_TRUE(screen().shows("BankerGameView"));
}

TEST_F(Navigator, TheBackKeyLeavesAViewOfTheBarAndOnlyTheBarBringsOneBack)
{
    logIn("banker");
    // A view's place in this list is the number of its tab, which the loop relies on.
    const QStringList views{"BankerMemberManageView", "BankerGameSettingView", "BankerGameView", "BankerCaiWuView",
                            "BankerFunctionView"};
    // Entry 2, the game room, is left out because the back key there asks before leaving; it is
    // tested at the end.
    for (const int entry : {0, 1, 3, 4}) {
        SCOPED_TRACE(views[entry].toStdString());
        screen().tap("BottomButtonBar/tab" + QString::number(entry));
        screen().advance(500ms);
        EXPECT_TRUE(screen().shows(views[entry]));
        screen().backKey();
        screen().settle();
        // Checks all five views, so that the back key cannot simply have led to another one.
        for (const QString &view : views)
            EXPECT_FALSE(screen().shows(view)) << qPrintable(view);
        EXPECT_TRUE(screen().shows("BottomButtonBar"));
        EXPECT_EQ(messageBox(), "");
        if (entry == 0)
            screen().screenshot("banker-bar-alone");
        // With the bar alone on screen, a further back key must not bring up the question about
        // returning to login.
        screen().backKey();
        EXPECT_EQ(messageBox(), "");
    }
    // The entry is still marked from its view, so this tap unmarks it, and still brings the view back.
    screen().tap("BottomButtonBar/tab4");
    screen().advance(500ms);
    EXPECT_TRUE(screen().shows("BankerFunctionView"));

    screen().tap("BottomButtonBar/tab2");
    screen().advance(500ms);
    screen().backKey();
    EXPECT_EQ(messageBox(), "返回登录|确定返回登录？");
    screen().tap("okayBtn");
    EXPECT_EQ(messageBox(), "");
    EXPECT_FALSE(screen().shows("BottomButtonBar"));
    // Returning to login clears the session's player, while the login form still offers the name
    // last used.
    EXPECT_EQ(core().session.player.un, "");
    screen().advance(500ms);
    EXPECT_EQ(screen().text("txt_un"), "banker");
}

} // namespace
