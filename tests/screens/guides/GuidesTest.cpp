/*
 * Checks the guides that lead a new user through the screens: spotlights, which dim all but a hole
 * over the control in question, and cards, which offer a choice. `start` begins a run on the
 * test's own store, so calling it again plays a later run that remembers which guides were seen.
 * From there `follow` taps through a spotlight step by step while `expectHoleOn` measures the
 * hole, the call-out and its arrow. Geometry is read from a freshly drawn frame, since the hole
 * moves with its control.
 */
#include "kit/Routes.h"
#include "kit/stage/Stage.h"
#include "support/StandInClient.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

namespace {

// One step of a spotlight: `art` names the call-out, and also its screenshot, and `controls` are
// the items that the hole must enclose together.
struct Step
{
    QString art;
    QStringList controls;
};

class GuidesTest : public StandInClient
{
protected:
    // The store lies in a folder of this one test, so it lasts from one `start` to the next but is
    // not shared with other tests.
    GuidesTest() { storePath = m_folder.filePath("store.json"); }

    /// A run on the store as it stands, up to the login form.
    void start()
    {
        create(Run::First);
        launch();
        // Where the tips come up, two swipes lead to the page with the start button.
        if (screen().shows("TipsView")) {
            for (int page = 1; page < 3; ++page) {
                screen().drag("vs", {-400, 0});
                screen().advance(1s);
            }
            screen().tap("btn_start");
        }
        screen().advance(5s);
    }

    void enter(const QString &account, const QString &password = "123456")
    {
        submitLogin(account, password);
        screen().advance(4s);
    }

    void firstLogIn(const QString &account)
    {
        start();
        screen().tap("registerBankerNoBtn");
        enter(account);
    }

    void go(const QString &path)
    {
        screen().tap(path);
        screen().advance(1s);
    }

    /// The names of the open guides, from the bottom up.
    QString guides()
    {
        QStringList names;
        for (const QQuickItem *form : context().stage.layer(Stage::Layer::PopUps).childItems()) {
            // Guides are recognised by the end of their object name; one named otherwise would go
            // unnoticed here.
            if (form->isVisible() && form->objectName().endsWith("GuideWin"))
                names.append(form->objectName());
        }
        return names.join(u' ');
    }

    /// As the next frame draws it, in the window's pixels.
    QRectF hole()
    {
        // Drawing a frame brings the hole up to date with its control; without it an old place
        // would be measured. With no spotlight open the result is an empty rectangle.
        screen().grab();
        const QQuickItem *spotlight = screen().find("spotlight");
        return spotlight ? spotlight->mapRectToScene(spotlight->property("hole").toRectF()) : QRectF();
    }

    /// The whole of a control, where `geometry` gives only the text of an input.
    QRectF area(const QString &path)
    {
        const QQuickItem *item = screen().find(path);
        return item ? item->mapRectToScene(QRectF(QPointF(), item->size())) : QRectF();
    }

    void expectHoleOn(const QString &host, const Step &step)
    {
        SCOPED_TRACE(step.art.toStdString());
        const QRectF window(QPointF(), context().stage.window().size());
        const QRectF lit = hole();
        QRectF controls;
        // Several controls are joined into the one rectangle that surrounds them all.
        for (const QString &control : step.controls)
            controls |= area(host + u'/' + control);
        // The hole may cut in by one pixel and reach out by eight on each side: for a control 100
        // wide, from 98 to 116.
        EXPECT_TRUE(lit.contains(controls.adjusted(1, 1, -1, -1))) << "the hole cuts its control";
        EXPECT_TRUE(controls.adjusted(-8, -8, 8, 8).contains(lit)) << "the hole is larger than its control";

        const QRectF callout = area(step.art);
        const QRectF arrow = area(step.art + "/arrow");
        EXPECT_TRUE(window.contains(callout));
        EXPECT_FALSE(callout.intersects(lit));
        // The arrow has to touch the call-out and come within eight pixels of the hole above or
        // below it.
        EXPECT_TRUE(arrow.intersects(callout) && arrow.adjusted(0, -8, 0, 8).intersects(lit));
    }

    /// Taps each step's hole, where a tap that got through would work the control.
    void follow(const QString &guide, const QString &host, const std::vector<Step> &steps)
    {
        for (const Step &step : steps) {
            // A failed assertion here leaves this function only; the test that called it goes on.
            ASSERT_EQ(guides(), guide) << step.art.toStdString();
            screen().screenshot("guide-" + step.art);
            expectHoleOn(host, step);
            screen().tapAt(hole().center());
        }
        screen().advance(1s);
    }

    void expectClearOf(const QString &hint, const QStringList &controls)
    {
        for (const QString &control : controls)
            EXPECT_FALSE(area(hint).intersects(area(control))) << control.toStdString();
    }

private:
    QTemporaryDir m_folder;
};

class FirstRunTest : public GuidesTest, public testing::WithParamInterface<QSize>
{
protected:
    // The size has to be set before `start` creates the window.
    FirstRunTest() { windowSize = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Canvases, FirstRunTest, testing::Values(QSize(640, 960), QSize(640, 1136), QSize(720, 960)));

TEST_P(FirstRunTest, LeadsABankerFromRegistrationThroughEveryScreenOnce)
{
    start();
    screen().screenshot("guide-init");
    // The hint is 520 wide and centred, so its left edge is at 60 in a window of 640 and at 100 in
    // one of 720.
    EXPECT_EQ(area("init").topLeft(), QPointF((windowSize.width() - 520) / 2.0, 300));
    go("registerBankerYesBtn");
    EXPECT_EQ(guides(), "");
    screen().screenshot("guide-RegirstBanker");
    expectClearOf("cpn_guide/RegirstBanker", {"Register/txt_ps2", "cpn_toggleswitch", "Register/btn_ok"});
    screen().type("Register/txt_un", "laoban");
    screen().type("Register/txt_ps1", "123456");
    screen().type("Register/txt_ps2", "123456");
    go("cpn_toggleswitch");
    EXPECT_FALSE(screen().shows("cpn_guide"));
    screen().type("txt_answer", "0101");
    screen().tap("Register/btn_ok");
    screen().advance(5s);

    follow("BankerGameGuideWin", "BottomButtonBar", {{"game3", {"tab0"}}});
    follow("BankerMemberManageGuideWin", "BankerMemberManageView", {{"member1", {"tab1"}}});
    follow("BankerAddChildMemberGuideWin", "AddChildMemberWin",
           {{"member2", {"txt_un", "txt_nn", "txt_ps1"}},
            {"member3", {"txt_gg"}},
            {"member4", {"txt_sbs", "txt_sbb", "txt_mbs", "txt_mbb"}},
            {"member5", {"btn_ok"}}});
    // The last step lit the button that adds the member, and the tap in its hole must have ended
    // the guide without pressing it. The next tap, with the guide gone, does press it.
    EXPECT_THAT(takeCodes(), Not(Contains(CommandOfMember::ADD_PLAYER)));
    screen().tap("AddChildMemberWin/btn_ok");
    screen().advance(5s);
    ASSERT_EQ(guides(), "BankerAddedMemberGuideWin");
    screen().screenshot("guide-member6");
    go("noBackToLoginBtn");

    go("cpn_dataGroup/lbl_name");
    follow("BankerMemberSettingGuideWin", "BankerMemberSettingView",
           {{"memberSetting1", {"btn_ps"}},
            {"memberSetting2", {"btn_nn"}},
            {"memberSetting3", {"cpn_credit"}},
            {"memberSetting5", {"cpn_score"}},
            {"memberSetting6", {"cpn_limits"}},
            {"memberSetting7", {"cpn_bases"}},
            {"memberSetting8", {"cpn_account"}}});
    go("BottomButtonBar/tab1");
    follow("BankerGameSetGuideWin", "BankerGameSettingView",
           {{"gameSet1", {"cb_kaiPan"}},
            {"gameSet2", {"cpn_time"}},
            {"gameSet3", {"cpn_winLost"}},
            {"gameSet4", {"cpn_bets"}}});
    go("BottomButtonBar/tab3");
    follow("BankerCaiWuGuideWin", "BankerCaiWuView",
           {{"bankerCaiWu1", {"tab0"}},
            {"bankerCaiWu2", {"tab1", "tab2", "tab3"}},
            {"bankerCaiWu3", {"tab4"}},
            {"bankerCaiWu4", {"tab5"}}});
    EXPECT_EQ(guides(), "");

    // A second run on the same store: the same screens must now open without any guide.
    start();
    go("lbl_zhuCe");
    EXPECT_FALSE(screen().shows("cpn_guide"));
    go("Register/btn_cancel");
    enter("banker");
    for (const char *path : {"BottomButtonBar/tab0", "cpn_topBtnBar/tab1", "btn_cancel", "cpn_dataGroup/lbl_name",
                             "BottomButtonBar/tab1", "BottomButtonBar/tab3"}) {
        go(path);
        EXPECT_EQ(guides(), "") << path;
    }
    EXPECT_TRUE(screen().shows("BankerCaiWuView"));

    start();
    enter("newbie");
    // This guide was already seen on this store, so what brings it back is the empty room and not
    // a missing entry.
    EXPECT_EQ(guides(), "BankerGameGuideWin") << "an empty room is guided every time";
}

TEST_P(FirstRunTest, AMemberJoinsTheRoomAtTheEndOfTheTourAndAtOnceThereafter)
{
    firstLogIn("player1");
    screen().screenshot("guide-tiYan");
    screen().tap("tiYanBtn");
    follow("PlayerGameGuideWin", "PlayerGameView",
           {{"playerGame1", {"cpn_coinList"}},
            {"playerGame2", {"cpn_zone"}},
            {"playerGame3", {"cpn_diceBox"}},
            {"playerGame4", {"cpn_historyList"}},
            {"playerGame5", {"btn_function"}}});
    // The room is not joined while the tour is under way. Reading the codes also empties the list,
    // so the single join counted below belongs to the last step.
    EXPECT_THAT(takeCodes(), Not(Contains(CommandOfGame::JOIN_GAME)));
    follow("PlayerGameGuideWin", "PlayerGameView", {{"playerGame6", {"cpn_betZone"}}});
    EXPECT_EQ(guides(), "");
    EXPECT_THAT(takeCodes(), Contains(CommandOfGame::JOIN_GAME).Times(1));

    start();
    enter("player1");
    EXPECT_EQ(guides(), "");
    EXPECT_THAT(takeCodes(), Contains(CommandOfGame::JOIN_GAME));
}

TEST_F(GuidesTest, TheMembersCardLeavesTheRoomUsableAndComesBackUntilTheTourIsTaken)
{
    firstLogIn("player1");
    screen().tap("backToLoginBtn");
    EXPECT_EQ(guides(), "");
    screen().advance(5s);
    EXPECT_FALSE(screen().shows("init1"));

    enter("player1");
    ASSERT_EQ(guides(), "PlayerGameGuideWin");
    // The card does not block the controls beneath it. Using one closes the card, but as the tour
    // was not taken, it returns with the view.
    go("btn_function");
    EXPECT_EQ(guides(), "");
    EXPECT_TRUE(screen().shows("PlayerFunctionView"));
    screen().backKey();
    screen().advance(1s);
    EXPECT_EQ(guides(), "PlayerGameGuideWin");
}

TEST_F(GuidesTest, ASpotlightActsOnlyInItsHoleAndLetsNothingThrough)
{
    firstLogIn("newbie");
    takeRequests();
    // Another tab, the call-out and the middle of the view all lie outside the hole, so none of
    // these taps may do anything.
    for (const char *path : {"BottomButtonBar/tab1", "game3", "BankerGameView"})
        go(path);
    EXPECT_EQ(guides(), "BankerGameGuideWin");
    EXPECT_TRUE(screen().shows("BankerGameView"));
    EXPECT_THAT(takeCodes(), testing::IsEmpty());

    // Both points are fixed while the guide is open, because there is no hole to measure once it
    // is closed.
    const QPoint inside = hole().center().toPoint();
    const QPoint outside = area("BottomButtonBar/tab4").center().toPoint();
    const QImage dimmed = screen().grab();
    context().routes.closeSpotlightGuide();
    const QImage bare = screen().grab();
    EXPECT_EQ(dimmed.pixel(inside), bare.pixel(inside));
    // Outside the hole 60% of the brightness is left, so a red of 200 becomes 120, give or take 2
    // for rounding.
    EXPECT_NEAR(qRed(dimmed.pixel(outside)), qRed(bare.pixel(outside)) * 0.6, 2);
}

TEST_F(GuidesTest, ASpotlightWhoseControlHasGoneClosesAtAnyTapAndSendsNothing)
{
    firstLogIn("newbie");
    // The view this guide belongs to is not open, so there is no control to light and the hole is
    // empty. A tap on the call-out must still close it, or the user would be stuck.
    context().routes.openGuide(Route::Guide::BankerMemberManage);
    ASSERT_TRUE(hole().isEmpty());
    go("member1");
    EXPECT_EQ(guides(), "");
    EXPECT_TRUE(screen().shows("BankerGameView"));
}

TEST_F(GuidesTest, AHoleFollowsItsControlAndRestsWithIt)
{
    firstLogIn("newbie");
    screen().tapAt(hole().center());
    const Step step{"member1", {"tab1"}};
    // The view is still sliding in from the right, so the hole has to move left with its control,
    // frame by frame.
    const qreal entering = hole().x();
    for (int frame = 0; frame < 6; ++frame) {
        expectHoleOn("BankerMemberManageView", step);
        screen().advance(50ms);
    }
    EXPECT_LT(hole().x(), entering);
    for (const QSize size : {QSize(360, 800), QSize(768, 1024)}) {
        screen().resize(size);
        expectHoleOn("BankerMemberManageView", step);
    }

    // A frame drawn at rest must leave nothing to be drawn in another.
    screen().advance(1s);
    screen().grab();
    // A hole that reported a change on each drawing would ask for a further frame every time and
    // keep the screen from coming to rest.
    const QSignalSpy moves(screen().find("spotlight"), SIGNAL(holeChanged()));
    screen().grab();
    EXPECT_TRUE(moves.isEmpty());
}

TEST_F(GuidesTest, BothKindsShowTogetherAndLogoutClosesBoth)
{
    firstLogIn("banker");
    go("BottomButtonBar/tab0");
    go("BottomButtonBar/tab1");
    // From the bottom up: the spotlight was opened under the card and shows its call-out once the
    // card is answered.
    ASSERT_EQ(guides(), "BankerMemberManageGuideWin BankerAddedMemberGuideWin");
    EXPECT_FALSE(screen().shows("member1")) << "the call-out waits under the card";
    screen().tap("noBackToLoginBtn");
    EXPECT_TRUE(screen().shows("member1"));

    // The card is opened again so that both kinds are up when the logout comes.
    context().routes.openGuide(Route::Guide::BankerAddedMember);
    core().bus.dispatchCommand(CommandOfComponent::LOGIN_OUT);
    EXPECT_EQ(guides(), "");
}

TEST_F(GuidesTest, ABankerWhoGoesToTryAMemberIsShownWhereToLogIn)
{
    firstLogIn("banker");
    go("BottomButtonBar/tab0");
    screen().tap("backToLoginBtn");
    screen().advance(5s);
    screen().screenshot("guide-init1");
    // The hint on the login form must not cover the inputs or the logo.
    expectClearOf("init1", {"txt_un", "txt_pw", "img_logo"});
    enter("player1");
    go("backToLoginBtn");
    screen().advance(5s);
    EXPECT_TRUE(screen().shows("btn_login"));
    // Going back from a member's card leads to the login form as well, but the hint meant for the
    // banker must not show again.
    EXPECT_FALSE(screen().shows("init1"));
}

} // namespace
