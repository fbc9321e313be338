/*
 * Drives the banker's room settings and member settings through taps, typed text and wheels, then
 * checks the requests sent, the boxes shown and the labels left behind. Two kinds of fixture share
 * the verbs in `Settings`. On `ScriptedClient` the test itself plays the server: it opens a view,
 * drops the earlier requests, runs the transition and hands out the replies, so refusals, silence
 * and late answers can be staged. On `StandInClient` the replies come by themselves and the test
 * reads afterwards what was sent. Settings have to be fetched before their dialogs open, which is
 * why the scripted tests begin with an `enter` or `enterWith`.
 */
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/BankerMemberSettingView.h"
#include "screens/admin/MemberDongTaiView.h"
#include "support/StandInClient.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace CommandOfGame;
using namespace CommandOfMember;
using testing::IsEmpty;
using testing::IsSupersetOf;
using Requests = ScriptedServer::Requests;

namespace {

// A box is compared as its title and its text joined by a bar, so these constants hold both.
constexpr auto nextRound = "提示|修改成功，将在下一局生效！";
constexpr auto badAmounts = "错误:|参数设置不正确，请重新设置！";

// The shortest reply that counts as accepted: `f` is the result code, and 0 means success.
Json success()
{
    return R"({"f": 0})"_json;
}

// Works on a copy, so the fixtures' constants stay as they are. A changed key replaces the whole
// value and is not merged: a new `lw` list takes the place of the old one.
Json with(const Json &object, const QJsonObject &changes)
{
    QJsonObject result = object.value().toObject();
    for (const QString &key : changes.keys())
        result[key] = changes[key];
    return result;
}

/// The verbs that the scripted tests and the journeys share.
template <typename Base>
class Settings : public Base
{
protected:
    using Base::screen;

    /// Reads the topmost box and closes it.
    QString takeBox()
    {
        // The text has to be read before the tap, which closes the box. With no box open the
        // result is empty and nothing is tapped.
        const QString box = this->messageBox();
        if (!box.isEmpty())
            screen().tap("okayBtn");
        return box;
    }

    // Reads what the switch shows and not what was requested, so it tells whether the control
    // moved. The room view must be up, since the toggle is used without a null check.
    bool roomIsOpen()
    {
        return screen().property("cb_kaiPan", "toggle").template value<QObject *>()->property("selected").toBool();
    }
};

class ScriptedSettings : public Settings<ScriptedClient>
{
protected:
    // The banker may hand out 500 and has handed out 400, so 100 is left. The credit tests below
    // count on these two numbers.
    void SetUp() override { logIn(R"({"id": 1, "un": "banker", "mgg": 500, "gg": 400})"_json); }

    /// Lets the view that was just opened start, and forgets what the one before it sent.
    void startView()
    {
        // Dropping comes first because the view sends its fetch during the transition; the other
        // way round, that fetch would be lost to the test.
        server.takeRequests();
        screen().advance(MyBaseView::showTransition);
    }
};

class RoomSettings : public ScriptedSettings
{
protected:
    void enter()
    {
        screen().tap("BottomButtonBar/tab1");
        startView();
    }

    // The changes are laid on last, so they may add keys such as `bs` or override the result code.
    // `f` is added here because `plan` also serves as the expected body of a request, which has
    // none.
    void enterWith(const QJsonObject &planChanges = {})
    {
        enter();
        server.answer(GET_GAME_SET, with(with(plan, {{"f", 0}}), planChanges));
        server.answer(GET_BET_SET, with(bets, {{"f", 0}}));
    }

    // Moves to another tab so that a loop can enter the room view afresh, and drops what the move
    // sent so that the next case does not find it.
    void leave()
    {
        screen().tap("BottomButtonBar/tab4");
        server.takeRequests();
    }

    // Times are seconds since midnight: 28800 is 08:00 and 64800 is 18:00. In the day list 1 is
    // Monday and 0 is Sunday.
    const Json plan = R"({"st": 28800, "et": 64800, "lw": [1, 2], "mw": 700, "ml": 900})"_json;
    const Json bets = R"({"bt": 125, "mpg": 5000, "mb": 1000, "sp": 1, "mp": 5, "bp": 8})"_json;
};

// Opens the member view directly on the navigator, without going through the member list, and
// answers its single fetch by hand.
class MemberSettings : public ScriptedSettings
{
protected:
    void enter()
    {
        // The member is opened with `ss` 1 while `record` says 0, so the block button reads 启用
        // before the record arrives and 停用 after it. That lets a test tell which of the two is on
        // show.
        context().navigator.pushView<BankerMemberSettingView>(Player::from(R"({"id": 7, "un": "amy", "ss": 1})"_json));
        startView();
        EXPECT_EQ(server.expect(PLAYER_INFO), R"({"id": 7})"_json);
    }

    void enterWith(const QJsonObject &changes = {})
    {
        enter();
        // `enter` has already taken the request, so the record is sent without waiting for another
        // one.
        server.send(PLAYER_INFO, with(record, changes));
    }

    // With a score of 100 and a credit of 50, the score may sink to -50, so at most 150 can be
    // taken away.
    const Json record = R"({"f": 0, "id": 7, "un": "amy", "nn": "阿美", "g": 100, "gg": 50, "ss": 0})"_json;
};

class SettingsJourney : public Settings<StandInClient>
{
protected:
    /// Taps a dialog's button, and expects this one request and then this box.
    void expectSent(const QString &button, int code, const Json &body, const QString &box)
    {
        screen().tap(button);
        EXPECT_EQ(takeRequests(), (Requests{{code, body}}));
        // An empty `box` demands that no box appears. When there is one, it is closed here and the
        // next tap reaches the screen again.
        EXPECT_EQ(takeBox(), box);
        EXPECT_FALSE(screen().shows("panel"));
    }

    /// Taps the text that lies so many places below the middle of a wheel.
    void turn(const QString &wheel, int places)
    {
        // A wheel shows five rows, so a fifth of its height is one place; negative places lie
        // above the middle.
        const QRectF area = screen().geometry(wheel);
        screen().tapAt(area.center() + QPointF(0, places * area.height() / 5));
        // The wheel needs this time to roll to the tapped row before its value is used.
        screen().advance(500ms);
    }
};

} // namespace

TEST_F(SettingsJourney, ABankerSetsTheRoomUpAndOpensIt)
{
    logIn("banker");
    screen().tap("BottomButtonBar/tab1");
    screen().advance(MyBaseView::showTransition);
    // Other requests may go out as well, so only the presence of the two fetches is checked.
    EXPECT_THAT(takeCodes(), IsSupersetOf({GET_GAME_SET, GET_BET_SET}));
    // The room starts open here, so the first tap on the switch closes it; the tap near the end of
    // the test opens it again.
    expectSent("cb_kaiPan", STOP_GAME, QString(), nextRound);
    EXPECT_FALSE(roomIsOpen());

    screen().tap("btn_shijian");
    turn("cpn_st_h", 2);
    turn("cpn_st_m", -1);
    screen().drag("cpn_et_m", {0, -104});
    screen().advance(3s);
    // Where a dragged wheel comes to rest is not fixed in advance, so the minute is read back and
    // the expected body is built from it. All that is demanded is that it left 30.
    const int endMinute = screen().property("cpn_et_m", "currentIndex").toInt();
    EXPECT_NE(endMinute, 30);
    // Monday is tapped twice and so stays chosen, while Wednesday is tapped once and drops out.
    // Monday must also come back to its place at the head of the list.
    for (const char *day : {"cpn_w1", "cpn_w3", "cpn_w1"})
        screen().tap(day);
    screen().screenshot("room-settings-time");
    // The start was turned to 10:59, and 10 * 3600 + 59 * 60 = 39540. The minute wheel got there
    // by going one place up from 00, so it wraps round.
    const Json plan = with(R"({"st": 39540, "lw": [1, 2, 4, 5, 6, 0], "mw": 500000, "ml": 200000})"_json,
                           {{"et", 23 * 3600 + endMinute * 60}});
    expectSent("btn_ok", SET_GAME, plan, "");

    screen().tap("btn_qian");
    screen().type("txt_maxWin", "880000");
    // The comma is dropped and the fraction kept, which makes 50000.5.
    screen().type("txt_maxLost", "50,000.5");
    screen().screenshot("room-settings-plan");
    // Each plan dialog sends the whole plan, so the times accepted a moment ago must be in this
    // body too.
    expectSent("btn_ok", SET_GAME, with(plan, {{"mw", 880000}, {"ml", 50000.5}}), "");

    screen().tap("btn_xiazhu");
    // `btn_f` takes a step down and `btn_z` a step up. For the three bases a step is 0.01, so `mp`
    // ends above its whole number and the other two below theirs.
    for (const char *step : {"ns_bt/btn_f", "ns_sp/btn_f", "ns_mp/btn_z", "ns_bp/btn_f"})
        screen().tap(step);
    screen().type("txt_mpg", "200000");
    screen().type("txt_mb", "30000");
    screen().screenshot("room-settings-bets");
    expectSent("btn_ok", SET_BET, R"({"bt": 25, "mpg": 200000, "mb": 30000, "sp": 0.99, "mp": 5.01, "bp": 7.99})"_json,
               nextRound);

    expectSent("cb_kaiPan", BOOT_GAME, QString(), nextRound);
    EXPECT_TRUE(roomIsOpen());
    EXPECT_EQ(screen().text("lbl_week"), "周一,周二,周四,周五,周六,周日");
    EXPECT_EQ(screen().text("lbl_maxLost"), "50000.5");
    EXPECT_EQ(screen().text("lbl_maxPay"), "房主最大输分:200000");
    screen().screenshot("room-settings");
}

// Takes one member through the dialogs in turn. Every change is checked as a request, and the sum
// of them is checked at the end in the log and in the labels.
TEST_F(SettingsJourney, ABankerChangesEverythingOfAMemberAndReadsTheLog)
{
    logIn("banker");
    screen().tap("BottomButtonBar/tab0");
    screen().advance(MyBaseView::showTransition);
    screen().type("txt_search", "player1");
    screen().tap("btn_search");
    screen().tap("row0");
    takeRequests();
    screen().advance(MyBaseView::showTransition);
    // The requests of the search were dropped just before, so the single one left is the fetch of
    // the record. Its body holds the member's id and becomes the base of the expected bodies
    // below.
    const Requests fetch = takeRequests();
    ASSERT_EQ(fetch.size(), 1);
    const Json id = fetch[0].body;
    screen().screenshot("member-settings");

    // An update carries the id and the fields that its dialog edits, not the whole record.
    const auto expectUpdate = [&](const QString &button, const QJsonObject &change) {
        expectSent(button, UPDATE_PLAYER, with(id, change), "提示|资料修改成功！");
    };
    screen().tap("btn_ps");
    screen().type("txt_input", "new-pass");
    screen().screenshot("member-password");
    expectSent("btn_ok", RESET_PLAYER_PASSWORD, with(id, {{"ps", "new-pass"}}), "提示|密码重置成功！");

    screen().tap("btn_nn");
    screen().type("txt_input", "明哥");
    expectUpdate("btn_ok", {{"nn", "明哥"}});
    EXPECT_EQ(screen().text("cpn_top/lbl_title"), "明哥");

    // Remembered before the change: lifting the member's credit from 10000 to 12000 must raise
    // what the banker has handed out by the difference, 2000.
    const double handedOut = core().session.player.gg;
    screen().tap("btn_gg");
    screen().type("txt_input", "12000");
    screen().screenshot("member-credit");
    expectUpdate("btn_ok", {{"gg", 12000}});
    EXPECT_EQ(core().session.player.gg, handedOut + 2000);

    screen().tap("btn_zc");
    screen().type("txt_input00", "100");
    screen().type("txt_input01", "350");
    screen().screenshot("member-score");
    // What is given and what is taken go out as one signed change: 100 - 350 = -250.
    expectSent("btn_ok0", UPDATE_PLAYER_GOLD, with(id, {{"g", -250}}), "");

    screen().tap("btn_sb");
    screen().type("txt_input1", "5");
    screen().screenshot("member-limits");
    // Both limits of a pair are sent although one was typed; the upper one keeps its 5000.
    expectUpdate("btn_ok1", {{"sbs", 5}, {"sbb", 5000}});
    screen().tap("btn_mb");
    screen().type("txt_input11", "800");
    expectUpdate("btn_ok1", {{"mbs", 1}, {"mbb", 800}});

    screen().tap("btn_rm");
    screen().type("txt_input2", "老同学，每周五晚上交接分数");
    screen().screenshot("member-remark");
    expectUpdate("btn_ok2", {{"rm", "老同学，每周五晚上交接分数"}});

    for (const auto &[key, value] : {std::pair{u"sp"_s, 1.01}, {u"mp"_s, 5.01}, {u"bp"_s, 8.01}}) {
        screen().tap("btn_" + key);
        screen().tap("ns_p/btn_z");
        expectUpdate("btn_ok3", {{key, value}});
    }
    screen().tap("btn_mp");
    screen().screenshot("member-base");
    // Confirming without a step sends -1, which means no value of the member's own. The label then
    // reads 默认.
    expectUpdate("btn_ok33", {{"mp", -1}});

    expectSent("btn_ba", BLOCK_ACCOUT, id, "提示|停用玩家成功！");
    EXPECT_EQ(screen().text("btn_ba"), "启用");
    expectSent("btn_ba", UNBLOCK_ACCOUT, id, "提示|启用玩家成功！");
    // The second step of the tour scrolls the view to its end, which brings the lower controls
    // into the screenshot.
    core().bus.dispatchCommand(CommandOfComponent::GUIDE_NEXT, 2);
    screen().screenshot("member-settings-end");

    screen().tap("btn_dongtai");
    screen().advance(MyBaseView::showTransition);
    EXPECT_THAT(screen().texts("cpn_dataGroup"), IsSupersetOf({"称呼由阿明改为明哥", "分数提取 250 剩 250"}));
    screen().screenshot("member-log");
    screen().tap("btn_back");
    screen().advance(MyBaseView::showTransition);
    EXPECT_THAT(takeRequests(), IsEmpty());

    QStringList shown;
    for (const char *label : {"un", "gg", "zc", "ug", "sb", "mb", "sp", "mp", "bp"})
        shown.append(screen().text(u"lbl_"_s + label));
    // These follow from the steps above: 250 is left of the score, and 12000 of credit plus that
    // score gives 12250.
    EXPECT_EQ(shown.join('|'), "player1|12000.00|250.00|12250.00|5 - 5000|1 - 800|1.01|默认|8.01");

    screen().tap("btn_caiwu");
    EXPECT_TRUE(screen().shows("BankerLookPlayerCaiWuView"));
    screen().backKey();

    screen().tap("btn_delete");
    // Deleting needs this second tap to confirm. The view then gives way to the member list, which
    // reports the result.
    screen().tap("btn_ok");
    EXPECT_EQ(takeRequests(), (Requests{{FORBIDDEN_ACCCOUNT, id}}));
    EXPECT_TRUE(screen().shows("BankerMemberManageView"));
    EXPECT_EQ(screen().text("lbl_error"), "删除成功！");
}

TEST_F(RoomSettings, PrintWhatWasFetched)
{
    enter();
    // 79230.9 is 22:00:30.9, and the odd seconds are not printed. The end, 7200, is 02:00 and lies
    // before the start, so it belongs to the next day.
    server.answer(
        GET_GAME_SET,
        R"({"f": 0, "st": 79230.9, "et": 7200, "lw": [1, 9, null, 0], "mw": 99999999.99, "ml": 1e11, "bs": 1})"_json);
    // The double nearest to 0.995 lies slightly below it, yet the label has to read 1.00, so plain
    // rounding of the binary value would not do.
    server.answer(GET_BET_SET, with(bets, {{"f", 0}, {"sp", 0.995}, {"mpg", 99999999.99}, {"mb", 99999999}}));

    EXPECT_EQ(screen().text("lbl_time"), "今日22:00 - 次日02:00");
    // The 9 and the null name no day. They print as empty names but keep their commas.
    EXPECT_EQ(screen().text("lbl_week"), "周一,,,周日");
    // An amount as large as 1e11 must come out in full digits and not with an exponent.
    EXPECT_EQ(screen().text("lbl_maxLost"), "100000000000");
    EXPECT_EQ(screen().text("lbl_betTime"), "下分时长:02分05秒");
    EXPECT_EQ(screen().text("lbl_singlePay"), "单一基数:1.00");
    EXPECT_TRUE(roomIsOpen());
    screen().screenshot("room-settings-longest");
}

TEST_F(RoomSettings, ADialogOpensOnlyOnceItsSettingsHaveBeenFetched)
{
    enter();
    for (const char *button : {"btn_shijian", "btn_qian", "btn_xiazhu"}) {
        screen().tap(button);
        EXPECT_FALSE(screen().shows("btn_ok")) << button;
    }
    server.answer(GET_GAME_SET, with(plan, {{"f", 0}}));
    // Takes the request for the bets but leaves it unanswered. The plan alone is enough for the
    // win and loss dialog, not for the bets dialog.
    server.expect(GET_BET_SET);
    screen().tap("btn_xiazhu");
    EXPECT_FALSE(screen().shows("SetGameBetWin"));
    screen().tap("btn_qian");
    EXPECT_TRUE(screen().shows("SetGameWinLostWin"));
}

TEST_F(RoomSettings, AnOpeningAndABreakMustBeLongEnough)
{
    constexpr int hour = 3600;
    // The opening runs from `st` to `et` and the break from `et` to the next `st`. 1740 seconds
    // are 29 minutes, one too few for an opening; closing at 21:56 and opening at 22:00 leaves a
    // break of 4 minutes, also one too few. Equal times leave no break at all and are accepted.
    const struct
    {
        int st;
        int et;
        QString error;
    } cases[] = {
        {8 * hour, 8 * hour + 1740, "开房时间不能小于30分钟！"},
        {8 * hour + 30, 8 * hour + 1800, ""}, // the odd seconds are cut
        {22 * hour, 22 * hour - 240, "开房间隔时间不能小于5分钟！"},
        {22 * hour, 22 * hour - 300, ""},
        {9 * hour, 9 * hour, ""},
    };
    for (const auto &[st, et, error] : cases) {
        SCOPED_TRACE(et);
        // 9 is no day and must not be sent back. The remaining 0 and 1 go out in week order, with
        // Sunday last.
        enterWith({{"st", st}, {"et", et}, {"lw", QJsonArray{0, 9, 1}}});
        screen().tap("btn_shijian");
        screen().tap("btn_ok");
        EXPECT_EQ(screen().text("lbl_error"), error);
        // The start is cut to its minute by integer division: 28830 / 60 * 60 = 28800.
        const Requests sent{{SET_GAME, with(plan, {{"st", st / 60 * 60}, {"et", et}, {"lw", QJsonArray{1, 0}}})}};
        EXPECT_EQ(server.takeRequests(), error.isEmpty() ? sent : Requests());
        // No reply is given to an accepted entry, so the dialog is still open in both outcomes and
        // has to be closed here.
        screen().tap("btn_cancel");
        leave();
    }
}

TEST_F(RoomSettings, AmountsThatAreNoneAreRefused)
{
    // Zero, nothing and a lone dot all count as no amount.
    const std::array<const char *, 3> cases[] = {
        {"btn_qian", "txt_maxWin", "0"}, {"btn_qian", "txt_maxLost", ""}, {"btn_qian", "txt_maxWin", "."},
        {"btn_xiazhu", "txt_mpg", "."},  {"btn_xiazhu", "txt_mb", "."},
    };
    enterWith();
    for (const auto &[button, input, text] : cases) {
        screen().tap(button);
        screen().type(input, text);
        screen().tap("btn_ok");
        EXPECT_EQ(takeBox(), badAmounts) << input << text;
        screen().tap("btn_cancel");
    }
}

TEST_F(RoomSettings, ARefusedChangeStaysInItsDialogAndIsNotKept)
{
    const std::tuple<const char *, const char *, int, const char *> cases[] = {
        {"btn_qian", "txt_maxWin", SET_GAME, "700"}, {"btn_xiazhu", "txt_mb", SET_BET, "1000"}};
    enterWith();
    for (const auto &[button, input, code, stored] : cases) {
        screen().tap(button);
        screen().type(input, "42");
        screen().tap("btn_ok");
        // Any code but 0 is a refusal. The dialog must keep the typed 42 so that it can be
        // corrected.
        server.answer(code, R"({"f": 123})"_json);
        EXPECT_EQ(takeBox(), "提示|设置错误！");
        EXPECT_EQ(screen().text(input), "42");
        screen().tap("btn_cancel");
        // Opening the dialog again fills it from the stored settings, which the refusal must have
        // left alone.
        screen().tap(button);
        EXPECT_EQ(screen().text(input), stored);
        screen().tap("btn_cancel");
    }
}

TEST_F(RoomSettings, ACancelledDialogForgetsItsEntriesButAnAcceptedChangeStillShows)
{
    enterWith();
    screen().tap("btn_shijian");
    // One row down would make the start hour 9. Cancelling has to forget this as well as the
    // unchecked Monday.
    screen().tapAt(screen().geometry("cpn_st_h").center() + QPointF(0, 52));
    screen().tap("cpn_w1");
    screen().tap("btn_cancel");

    screen().tap("btn_shijian");
    screen().advance(1s);
    EXPECT_EQ(screen().property("cpn_st_h", "currentIndex"), 8);
    EXPECT_EQ(screen().property("cpn_w1", "checked"), true);
    screen().tap("cpn_w5");
    screen().tap("btn_ok");
    // The dialog is closed while its request is still on the way; the answer that follows must
    // change the plan all the same.
    screen().tap("btn_cancel");
    EXPECT_EQ(server.answer(SET_GAME, success()), with(plan, {{"lw", QJsonArray{1, 2, 5}}}));
    EXPECT_EQ(screen().text("lbl_week"), "周一,周二,周五");
}

TEST_F(RoomSettings, AFetchThatTimesOutLeadsToTheFunctionMenu)
{
    enter();
    server.expect(GET_GAME_SET);
    // The last millisecond is run separately to pin the limit to exactly eight seconds.
    screen().advance(7999ms);
    EXPECT_EQ(messageBox(), "");
    screen().advance(1ms);
    EXPECT_EQ(takeBox(), "提示|未能获取时间设置！");
    EXPECT_TRUE(screen().shows("BankerFunctionView"));

    screen().backKey();
    startView();
    // The wait for the bets counts from the arrival of the plan and not from the opening of the
    // view, so the box comes after 5 + 8 = 13 seconds.
    screen().advance(5s);
    server.answer(GET_GAME_SET, with(plan, {{"f", 0}}));
    server.expect(GET_BET_SET);
    screen().advance(7999ms);
    EXPECT_EQ(messageBox(), "");
    screen().advance(1ms);
    EXPECT_EQ(takeBox(), "提示|未能获取下分设置！");
    EXPECT_TRUE(screen().shows("BankerFunctionView"));
}

TEST_F(RoomSettings, ATimeOutEndsWithItsView)
{
    enter();
    leave();
    // Longer than the eight-second limit: a timer that outlived its view would have shown its box
    // by now.
    screen().advance(9s);
    server.takeRequests();
    EXPECT_EQ(messageBox(), "");
}

TEST_F(RoomSettings, TheSwitchStaysWhereItWasOnARefusalOrSilence)
{
    const struct
    {
        bool open;
        // Empty stands for a server that does not answer at all.
        std::optional<int> f;
        QString box;
    } cases[] = {
        {false, 126, "提示|当前时间不在设置的开房时间内！"},
        {false, 125, "提示|当前日期不在设置的开房日期内！"},
        {false, {}, "提示|开房发生错误！"},
        {true, 110, "提示|停盘失败！"},
        {true, {}, "提示|停盘失败！"},
    };
    for (const auto &[open, f, box] : cases) {
        enterWith({{"bs", int{open}}});
        screen().tap("cb_kaiPan");
        // The tap alone must not move the switch; it waits for the reply.
        EXPECT_EQ(roomIsOpen(), open);
        const int code = open ? STOP_GAME : BOOT_GAME;
        server.expect(code);
        if (f)
            server.send(code, QJsonObject{{"f", *f}});
        // The full limit is run even after a refusal. A time-out that was not stopped by the reply
        // would show a second box, which the check for an empty one catches.
        screen().advance(8s);
        EXPECT_EQ(takeBox(), box);
        EXPECT_EQ(messageBox(), "");
        EXPECT_EQ(roomIsOpen(), open);
        leave();
    }
}

TEST_F(MemberSettings, NothingCanBeChangedBeforeThisMembersRecordHasArrived)
{
    enter();
    // A record of another member must not fill this view: the button still shows the state it was
    // opened with, and the buttons still do nothing.
    server.send(PLAYER_INFO, with(record, {{"id", 6}}));
    EXPECT_EQ(screen().text("cpn_top/lbl_title"), "amy");
    EXPECT_EQ(screen().text("btn_ba"), "启用");
    for (const char *button : {"btn_ps", "btn_zc", "btn_bp", "btn_ba", "btn_dongtai", "btn_caiwu"}) {
        screen().tap(button);
        EXPECT_FALSE(screen().shows("panel")) << button;
        ASSERT_TRUE(screen().shows("BankerMemberSettingView")) << button;
    }
}

TEST_F(MemberSettings, ASlowAnswerAboutAnotherMemberChangesOnlyTheBankersCredit)
{
    enterWith();
    screen().tap("btn_zc");
    server.send(UPDATE_PLAYER_GOLD, R"({"f": 0, "id": 6, "g": 1})"_json);
    // `bgg` is the banker's own total of credit handed out, so it holds whichever member the reply
    // is about. The rest of the reply belongs to member 6 and must leave this view and its open
    // panel alone.
    server.send(UPDATE_PLAYER, R"({"f": 0, "id": 6, "g": 1, "bgg": 410})"_json);
    EXPECT_EQ(messageBox(), "");
    EXPECT_TRUE(screen().shows("cpn_edit0"));
    EXPECT_EQ(screen().text("lbl_zc"), "100.00");
    EXPECT_EQ(core().session.player.gg, 410);
}

TEST_F(MemberSettings, PanelsStayBesideEachOtherAndTheLastOpenedDecidesWhichActs)
{
    enterWith();
    screen().tap("btn_zc");
    screen().tap("btn_ps");
    EXPECT_TRUE(screen().shows("cpn_edit0"));
    EXPECT_EQ(screen().text("lbl_editTitle"), "重置密码");
    screen().screenshot("member-panels-together");
    screen().tap("btn_nn");
    EXPECT_EQ(screen().findAll("cpn_edit").size(), 1) << "one panel serves the password and the nickname";
    EXPECT_EQ(screen().text("txt_input"), "阿美");
    screen().tap("btn_ps");
    screen().type("txt_input", "secret");
    screen().tap("btn_ok");
    server.answer(RESET_PLAYER_PASSWORD, success());
    EXPECT_EQ(takeBox(), "提示|密码重置成功！");
    EXPECT_FALSE(screen().shows("cpn_edit"));

    // The give and take acts whatever was opened after it.
    screen().type("txt_input01", "10");
    screen().tap("btn_ok0");
    // The request carries the change, -10, and the reply the new score, which is what the label
    // takes.
    EXPECT_EQ(server.answer(UPDATE_PLAYER_GOLD, R"({"f": 0, "g": 90})"_json), R"({"id": 7, "g": -10})"_json);
    EXPECT_FALSE(screen().shows("cpn_edit0"));
    EXPECT_EQ(screen().text("lbl_zc"), "90.00");

    // The others act only while theirs is the type opened last.
    screen().tap("btn_sb");
    // Opening the nickname makes it the latest type, and cancelling it does not hand that place
    // back to the limits. Their button therefore sends nothing, although the panel is still there.
    screen().tap("btn_nn");
    screen().tap("btn_cancel");
    screen().tap("btn_ok1");
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // They leave with the view and come back with it.
    screen().tap("btn_dongtai");
    screen().advance(MyBaseView::showTransition);
    EXPECT_TRUE(screen().shows("MemberDongTaiView"));
    EXPECT_FALSE(screen().shows("cpn_edit1"));
    screen().backKey();
    EXPECT_TRUE(screen().shows("cpn_edit1"));
    screen().tap("btn_cancel1");
    // Opened anew, the limits are the latest type again and their button acts.
    screen().tap("btn_sb");
    screen().tap("btn_ok1");
    server.answer(UPDATE_PLAYER, R"({"f": 0, "sbs": 1, "sbb": 1000, "bgg": 400})"_json);
    EXPECT_EQ(takeBox(), "提示|资料修改成功！");
    EXPECT_FALSE(screen().shows("panel"));
}

TEST_F(MemberSettings, ABaseStopsAtItsBoundAndStartsAfreshWhenItIsNoNumber)
{
    // 1.19 reaches the bound 1.2 with the first step and stays there on the second. A base that is
    // no number starts from 8, so two steps make 8.02.
    enterWith({{"sp", 1.19}, {"bp", "high"}});
    for (const auto &[key, sent] : {std::pair{u"sp"_s, 1.2}, {u"bp"_s, 8.02}}) {
        for (const QString &control : QStringList{"btn_" + key, "ns_p/btn_z", "ns_p/btn_z", "btn_ok3", "btn_cancel3"})
            screen().tap(control);
        EXPECT_EQ(server.expect(UPDATE_PLAYER), Json(QJsonObject{{"id", 7}, {key, sent}}));
    }
}

TEST_F(MemberSettings, ThePanelsCheckTheirEntries)
{
    // The member holds 50 of credit and the banker has 100 left, so 150 is the most that can be
    // set. Taking 151 from a score of 100 would leave -51, below the allowed -50. The filtered
    // texts show what an input drops before it cuts: the password ends at ten characters, the
    // nickname at six.
    const struct
    {
        QString button;
        // Picks the panel, whose buttons and error label all end in it.
        QString suffix;
        QString input;
        QString text;
        QString error;
        QJsonObject sent;
    } cases[] = {
        {"btn_ps", "", "txt_input", "12345", "密码长度不能小于6位!", {}},
        {"btn_ps", "", "txt_input", "a b密~3456789012", "", {{"ps", "ab~3456789"}}},
        {"btn_nn", "", "txt_input", "", "昵称不能为空!", {}},
        {"btn_nn", "", "txt_input", "ˆ'\"()%&;一^三四五六七", "", {{"nn", "一^三四五六"}}},
        {"btn_gg", "", "txt_input", "151", "信用分数不足！", {}},
        {"btn_gg", "", "txt_input", "1.5x0", "", {{"gg", 150}}},
        {"btn_zc", "0", "txt_input01", "151", "修改后分数不能小于负的信用额：-50", {}},
        {"btn_zc", "0", "txt_input01", "150", "", {{"g", -150}}},
        {"btn_sb", "1", "txt_input1", "1000.5", "单一最小下分不能大于最大下分！", {}},
        {"btn_sb", "1", "txt_input1", "1000", "", {{"sbs", 1000}, {"sbb", 1000}}},
        {"btn_mb", "1", "txt_input11", "", "串Q最小下分不能大于最大下分！", {}},
        {"btn_mb", "1", "txt_input11", ".", "请输入有效的数字！", {}},
    };
    enterWith();
    for (const auto &[button, suffix, input, text, error, sent] : cases) {
        SCOPED_TRACE((button + ' ' + text).toStdString());
        screen().tap(button);
        screen().type(input, text);
        screen().tap("btn_ok" + suffix);
        const Requests requests = server.takeRequests();
        // Stops the test when the count is wrong, because the first request is read next.
        ASSERT_EQ(requests.size(), error.isEmpty() ? 1 : 0);
        if (error.isEmpty())
            EXPECT_EQ(requests[0].body, with(sent, {{"id", 7}}));
        else
            EXPECT_EQ(screen().text("lbl_error" + suffix), error);
        screen().tap("btn_cancel" + suffix);
    }
}

TEST_F(MemberSettings, TheCreditPanelCountsWhatIsLeftAndOnlyTheServerChangesIt)
{
    enterWith();
    screen().tap("btn_gg");
    EXPECT_EQ(screen().text("lbl_error"), "剩余分数：100");
    screen().type("txt_input", "151");
    // What is left counts the credit the member already holds: 100 + 50 - 151 = -1.
    EXPECT_EQ(screen().text("lbl_error"), "剩余分数：-1");

    screen().type("txt_input", "60");
    screen().tap("btn_ok");
    // A refusal must leave both totals alone, even though the reply carries new ones.
    server.answer(UPDATE_PLAYER, R"({"f": 104, "gg": 60, "bgg": 410})"_json);
    EXPECT_EQ(messageBox(), "");
    EXPECT_EQ(screen().text("lbl_gg"), "50.00");

    screen().tap("btn_ok");
    // Without `bgg` the banker's own total stays at 400 and is not worked out from the member's.
    server.answer(UPDATE_PLAYER, R"({"f": 0, "gg": 60})"_json);
    EXPECT_EQ(screen().text("lbl_gg"), "60.00");
    EXPECT_EQ(core().session.player.gg, 400);
}

TEST_F(MemberSettings, AReplyWithoutAResultCodeIsNoSuccess)
{
    enter();
    // A missing result code must not be read as 0, so this record is not taken over and the
    // nickname stays blank.
    server.send(PLAYER_INFO, R"({"id": 7, "un": "amy", "nn": "阿美", "g": 100})"_json);
    EXPECT_EQ(screen().text("lbl_nn"), "");
    server.send(PLAYER_INFO, record);

    const struct
    {
        QString button;
        QString suffix;
        QString input;
        QString text;
        int code;
        Json reply;
    } cases[] = {
        {"btn_gg", "", "txt_input", "60", UPDATE_PLAYER, R"({"gg": 60, "bgg": 410})"_json},
        {"btn_zc", "0", "txt_input00", "5", UPDATE_PLAYER_GOLD, R"({"g": 105})"_json},
        {"btn_ps", "", "txt_input", "123456", RESET_PLAYER_PASSWORD, QJsonObject()},
        {"btn_ba", "", "", "", BLOCK_ACCOUT, R"({"f": null})"_json},
    };
    for (const auto &[button, suffix, input, text, code, reply] : cases) {
        SCOPED_TRACE(button.toStdString());
        screen().tap(button);
        // An empty input marks a button that sends its request at once, without a panel.
        if (!input.isEmpty()) {
            screen().type(input, text);
            screen().tap("btn_ok" + suffix);
        }
        server.answer(code, reply);
        EXPECT_EQ(messageBox(), "");
        if (!input.isEmpty()) {
            EXPECT_TRUE(screen().shows("cpn_edit" + suffix));
            screen().tap("btn_cancel" + suffix);
        }
    }
    EXPECT_EQ(screen().text("lbl_gg") + '|' + screen().text("lbl_zc") + '|' + screen().text("btn_ba"),
              "50.00|100.00|停用");
    EXPECT_EQ(core().session.player.gg, 400);
}

TEST_F(MemberSettings, ANicknameThatCouldNotBeTypedShowsWholeAndCanBeShortened)
{
    // The nickname has nine characters and brackets, more than the input would let anyone type,
    // but a stored one must be shown uncut.
    enterWith({{"nn", "金玉满堂(老字号)"},
               {"un", "WWWWWWWW"},
               {"ss", 1},
               {"gg", 99999999},
               {"g", -99999999.99},
               {"sbs", 99999999},
               {"sbb", 99999999},
               {"rm", u"很长的备注"_s.repeated(40)}});
    screen().screenshot("member-settings-longest");
    screen().tap("btn_nn");
    screen().tap("txt_input");
    screen().key(Qt::Key_End);
    // The percent sign is refused, so the backspace removes the closing bracket. Had the sign got
    // in, the backspace would have removed that instead.
    screen().key(Qt::Key_Percent);
    screen().key(Qt::Key_Backspace);
    EXPECT_EQ(screen().text("txt_input"), "金玉满堂(老字号");
}

TEST_F(MemberSettings, TheTourScrollsTheView)
{
    enterWith();
    core().bus.dispatchCommand(CommandOfComponent::GUIDE_NEXT, 1);
    // The first step scrolls to a fixed place, the second far enough to show the delete button.
    EXPECT_EQ(screen().property("cpn_scroller", "contentY"), 300);
    core().bus.dispatchCommand(CommandOfComponent::GUIDE_NEXT, 2);
    EXPECT_TRUE(screen().geometry("cpn_scroller").contains(screen().geometry("btn_delete")));
}

TEST_F(MemberSettings, DialogsLeaveWithTheView)
{
    for (const char *button : {"btn_rm", "btn_delete"}) {
        enterWith();
        screen().tap(button);
        screen().backKey();
        EXPECT_FALSE(screen().shows("panel")) << button;
    }
    server.takeRequests();
}

TEST(ChangeLog, SaysWhatChanged)
{
    // A changed password is named without its values. 100.1 - 100 is not exactly 0.1 in doubles
    // but must read so. Marks such as {2} and %3 in a remark are plain text and not places to fill
    // in, and a line break becomes a space.
    const std::pair<Json, QString> cases[] = {
        {R"({"up": 1, "pv": "old", "av": "new"})"_json, "密码"},
        {R"({"up": 10, "pv": 0, "av": 1})"_json, "帐号状态由启用改为停用"},
        {R"({"up": 3, "pv": 100, "av": 100.1})"_json, "分数归还 0.1 剩 100.1"},
        {R"({"up": 3, "pv": 150, "av": 100})"_json, "分数提取 50 剩 100"},
        {R"({"up": 11, "pv": -1, "av": 0.95})"_json, "单一基数值由 默认 改为 0.95"},
        {R"({"up": 9, "pv": "{2}%3", "av": "a\nb"})"_json, "备注由{2}%3改为a b"},
        {R"({"up": 99, "pv": 1e8, "av": 2})"_json, "由100000000改为2"},
    };
    for (const auto &[change, sentence] : cases)
        EXPECT_EQ(ChangeRow::from(ChangeRecord::from(change)).sentence, sentence);

    const auto dateOf = [](double time) { return ChangeRow::from({time, 1, {}, {}}).date; };
    // Half past midnight in local time: a date taken in UTC would be the day before anywhere east
    // of Greenwich by an hour or more.
    EXPECT_EQ(dateOf(static_cast<double>(QDateTime({2026, 1, 5}, {0, 30}).toMSecsSinceEpoch())), "01-05");
    // A time beyond any calendar date gives dashes.
    EXPECT_EQ(dateOf(1e300), "--");
}
