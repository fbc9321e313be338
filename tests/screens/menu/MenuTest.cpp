/*
 * Walks through the menus of player and banker and the views behind them: account, rules, notice,
 * feedback and its replies. MenuJourney makes whole trips against a server that answers by itself,
 * while Menu scripts each reply to reach refusals, odd values and broken data. Views lie on a
 * stack, so a trip has to end on the menu before the next entry can be tapped. Frames on the
 * socket and requests to the web service are recorded apart and checked apart.
 */
#include "core/Notices.h"
#include "kit/SoundFactory.h"
#include "kit/stage/ViewNavigator.h"
#include "support/StandInClient.h"
#include "trial/Payout.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using CommandOfCommon::BANKER_SEND_MARQUEE;
using CommandOfMember::WIN_OR_LOST_STAT;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Requests = ScriptedServer::Requests;

namespace {

// Feedback and its replies go to this path over HTTP, not over the socket.
constexpr auto dataService = "/api/dataservice.ashx"_L1;

/// Taps a control that leads to another view, and waits until that view has started.
void go(ScreenDriver &screen, const QString &control)
{
    screen.tap(control);
    screen.advance(250ms);
}

// The texts come in the order of the names, so a test can compare a whole view with one
// ElementsAre.
QStringList labels(ScreenDriver &screen, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts.append(screen.text(u"lbl_"_s + name));
    return texts;
}

class MenuJourney : public StandInClient
{
protected:
    // Works only where the view has a back button; the banker's menu, for one, is left through its
    // bar.
    void comeBackTo(const QString &view)
    {
        go(screen(), "btn_back");
        EXPECT_TRUE(screen().shows(view));
    }

    /// Turns to each page from the foot of the one before.
    void readRules(const QString &pages, const QString &shot)
    {
        // Tabs count from 0 and pages from 1, so tab0 shows the page whose name ends in 1.
        for (int tab = 0; tab < 4; ++tab) {
            const QString number = QString::number(tab + 1);
            screen().tap(u"cpn_topBtnBar/tab%1"_s.arg(tab));
            EXPECT_TRUE(screen().shows("sc/content/" + pages + number));
            // The round before left its page scrolled down; without a reset this one would open
            // part of the way down.
            EXPECT_EQ(screen().property("sc", "contentY"), 0);
            screen().screenshot(shot + number);
            screen().drag("sc", {0, -150});
            // Proves that the page is longer than its window and can really be scrolled.
            EXPECT_GT(screen().property("sc", "contentY").toReal(), 0);
        }
    }
};

TEST_F(MenuJourney, PlayerReachesEveryViewAndComesBack)
{
    const QString menu = "PlayerFunctionView";
    logIn("player3");
    go(screen(), "btn_function");
    screen().screenshot("player-menu");
    takeRequests();

    go(screen(), "btn_accountInfo");
    EXPECT_THAT(labels(screen(), {"un", "gg", "sp"}), ElementsAre("player3", "50,000", "1.05"));
    screen().screenshot("player-account");
    comeBackTo(menu);

    go(screen(), "btn_gameHelp");
    readRules("PlayerRuleMC", "player-rules-");
    comeBackTo(menu);

    go(screen(), "btn_opinion");
    EXPECT_TRUE(screen().shows("BankerFanKui"));
    comeBackTo(menu);
    // The views so far show what the client already holds and send no frame. The check stands
    // before the finance view, which is not held to this.
    EXPECT_THAT(takeRequests(), IsEmpty());

    go(screen(), "btn_finance");
    EXPECT_TRUE(screen().shows("PlayerCaiWuView"));
    comeBackTo(menu);

    go(screen(), "btn_changePassword");
    // The password dialog lies over the menu. Once it is cancelled, the back button leaves the
    // menu itself and leads to the game.
    screen().tap("ChangePasswordWin/btn_cancel");
    comeBackTo("PlayerGameView");
}

TEST_F(MenuJourney, BankerReachesEveryViewAndChangesAccount)
{
    const QString menu = "BankerFunctionView";
    logIn("banker");
    go(screen(), "BottomButtonBar/tab4");
    EXPECT_FALSE(screen().shows("btn_back"));
    screen().screenshot("banker-menu");
    takeRequests();

    go(screen(), "btn_accounts");
    // Unlike the player's account, the banker's asks the server for its figures.
    EXPECT_THAT(takeCodes(), ElementsAre(WIN_OR_LOST_STAT));
    EXPECT_THAT(labels(screen(), {"un", "huiyuan"}), ElementsAre("banker", "8"));
    screen().screenshot("banker-account");
    comeBackTo(menu);

    go(screen(), "btn_help");
    readRules("GameRuleMC", "banker-rules-");
    comeBackTo(menu);

    go(screen(), "btn_marquee");
    // The line break is dropped on sending, so the notice goes out as a single line.
    screen().type("content_c", "今晚八点准时开房，\n欢迎各位光临！");
    screen().tap("btn_send");
    EXPECT_EQ(takeRequests(), (Requests{{BANKER_SEND_MARQUEE, R"({"ct": "今晚八点准时开房，欢迎各位光临！"})"_json}}));
    screen().screenshot("banker-notice");
    // The view closes itself 3 seconds after the success, and a further 250 ms let the menu start
    // before its next entry is tapped.
    screen().advance(3250ms);

    go(screen(), "btn_suggest");
    comeBackTo(menu);

    go(screen(), "btn_loginout");
    EXPECT_EQ(messageBox(), "更换账号|确定更换账号？");
    screen().tap("cancelBtn");
    EXPECT_TRUE(screen().shows(menu));
    go(screen(), "btn_loginout");
    screen().tap("okayBtn");
    EXPECT_TRUE(screen().shows("InitFace"));
}

TEST_F(MenuJourney, FeedbackIsSentAndListedAsTyped)
{
    logIn("player1");
    go(screen(), "btn_function");
    go(screen(), "btn_opinion");
    screen().screenshot("feedback");
    // Drops the earlier web requests, so that exactly one is left to count after sending.
    server.takeWebRequests();

    screen().type("phone_p", "138 0000");
    // Enter moves on to the message, and the group slides up by 350, which takes the phone input
    // out of sight.
    screen().key(Qt::Key_Return);
    screen().advance(300ms);
    EXPECT_EQ(screen().property("group", "y"), -350);
    EXPECT_FALSE(screen().shows("phone_p"));
    screen().screenshot("feedback-typing");

    // Tags, an ampersand, quotes and a line break have to reach the server as typed; they are
    // escaped only for display.
    const QString message = "<b>鱼 & 虾</b> 1 < 2 \"好\"\n<img src='x'>";
    screen().type("content_c", message);
    go(screen(), "btn_bianzi3");
    EXPECT_EQ(messageBox(), "意见反馈|提交反馈信息成功!");
    const auto sent = server.takeWebRequests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].form["feedback.UserContacts"], "138 0000");
    EXPECT_EQ(sent[0].form["feedback.Content"], message);
    screen().tap("okayBtn");
    // The text is still there after a success; it is gone once the view has been left and opened
    // again, as the last check shows.
    EXPECT_EQ(screen().text("content_c"), message);

    go(screen(), "btn_replies");
    // The label holds markup of its own around the user's text, so "<b>" becomes "&lt;b&gt;" and
    // the line break becomes "<br>".
    EXPECT_EQ(screen().text("row0/txt1"), "<b>反馈内容:</b><br/>&lt;b&gt;鱼 &amp; 虾&lt;/b&gt; 1 &lt; 2 &quot;好&quot;"
                                          "<br>&lt;img src='x'&gt;");
    // An entry without a reply keeps the heading with nothing after it.
    EXPECT_EQ(screen().text("row0/txt2"), "<b>客服回复:</b><br/>");
    EXPECT_EQ(screen().text("row2/txt2"), "<b>客服回复:</b><br/>可以。下分时间内长按该区域即可取消。");
    screen().screenshot("feedback-replies");

    comeBackTo("BankerFanKui");
    EXPECT_EQ(screen().text("phone_p") + screen().text("content_c"), "");
}

class Menu : public ScriptedClient
{
protected:
    /// Logs in and opens one entry of the role's menu, dropping what the room sent on the way.
    void open(const Json &account, const QString &entry)
    {
        logIn(account);
        screen().advance(1s);
        // An account with a "pun" is a player's and gets the player's menu; the banker constant
        // below has none.
        context().navigator.pushView(account["pun"].exists() ? Route::View(Route::PlayerFunction{})
                                                             : Route::BankerFunction{});
        core().notices.closeBusy();
        screen().advance(250ms);
        server.takeRequests();
        go(screen(), entry);
    }

    void answer(int code, const Json &reply)
    {
        server.answer(code, reply);
        screen().settle();
    }

    // Fails if no web request is waiting. The assertion leaves only this helper, so the calling
    // test goes on.
    void answerWeb(const QByteArray &body)
    {
        ASSERT_TRUE(http.answer(dataService, body));
        screen().advance(250ms);
    }

    // Takes a copy and strips it, which keeps the order of the names for ElementsAre.
    QStringList showing(QStringList names)
    {
        names.removeIf([this](const QString &name) { return !screen().shows(name); });
        return names;
    }

    // The account view shows mgg less gg: 100,000 - 500 = 99,500.
    const Json banker = R"({"id": 1, "un": "boss", "mgg": 100000, "gg": 500})"_json;
};

TEST_F(Menu, TrialsHideWhatNeedsAServer)
{
    enterTrial(LoginType::BankerTrial);
    screen().advance(1s);
    // The trial's bar is shorter, so the menu is its second tab and not tab4 as after a login.
    go(screen(), "BottomButtonBar/tab1");
    // The password entry stays, though the dialog behind it turns a trial away.
    EXPECT_THAT(showing({"btn_accounts", "btn_marquee", "btn_help", "btn_suggest", "btn_changePassword"}),
                ElementsAre("btn_help", "btn_suggest", "btn_changePassword"));
    screen().screenshot("banker-menu-trial");

    create();
    enterTrial(LoginType::PlayerTrial);
    screen().advance(1s);
    go(screen(), "btn_function");
    EXPECT_THAT(showing({"btn_accountInfo", "btn_finance", "btn_gameHelp", "btn_opinion", "btn_changePassword"}),
                ElementsAre("btn_accountInfo", "btn_gameHelp", "btn_opinion", "btn_changePassword"));
    screen().screenshot("player-menu-trial");
    go(screen(), "btn_changeAccount");
    screen().tap("okayBtn");
    EXPECT_TRUE(screen().shows("InitFace"));
}

TEST_F(Menu, SoundSwitchIsStoredAndShownAgain)
{
    // Opening the entry "mcl" is itself the first tap on the switch, so the sound is already off
    // here.
    open(banker, "mcl");
    EXPECT_FALSE(context().sounds.soundOn());
    // Leaving and coming back builds the menu again. A single tap then has to turn the sound on,
    // which works only if the switch took up the stored state.
    go(screen(), "btn_help");
    go(screen(), "btn_back");
    EXPECT_EQ(core().store.getValue(StoreKey::soundOn), Json(false));
    screen().tap("mcl");
    EXPECT_TRUE(context().sounds.soundOn());
}

TEST_F(Menu, PlayersAccountShowsTheBasesAsStored)
{
    open(R"({"id": 2, "un": "ann", "pun": "boss", "g": -250, "gg": 1000, "sp": 0.99, "mp": -1, "bp": 8})"_json,
         "btn_accountInfo");
    // The "g" label shows gg and g together, 1000 - 250 = 750, while the total shows g alone. The
    // name in "pun" is masked, and a base of -1 appears as it is.
    EXPECT_THAT(labels(screen(), {"un", "pun", "g", "gg", "total", "sp", "mp", "bp"}),
                ElementsAre("ann", "******", "750", "1,000", "-250", "0.99", "-1.00", "8.00"));
    screen().screenshot("player-account-room-base");
}

TEST_F(Menu, BankersAccountTurnsTheMembersResultsRound)
{
    const QStringList names{"huiyuan", "zZC", "fZC", "total", "mgg"};
    open(banker, "btn_accounts");
    // The refusal carries a count of 3, which may not be shown: without "f" at 0 the labels stay
    // empty.
    answer(WIN_OR_LOST_STAT, R"({"f": 101, "tc": 3})"_json);
    EXPECT_THAT(labels(screen(), names), Each(""));

    server.send(WIN_OR_LOST_STAT, R"({"f": 0, "tc": 12, "ws": 300, "ls": -500})"_json);
    // What members lose the banker wins: ls of -500 becomes +500, ws of 300 becomes -300, and the
    // total is +200.
    EXPECT_THAT(labels(screen(), names), ElementsAre("12", "+500", "-300", "+200", "99,500(总分数:100,000)"));

    // Very long figures, with a total of -100,000,000.49, to test the width of the labels.
    server.send(WIN_OR_LOST_STAT, R"({"f": 0, "tc": 9999, "ws": 199999999.99, "ls": -99999999.5})"_json);
    screen().screenshot("banker-account-longest");
    for (const QString &name : names)
        EXPECT_EQ(screen().property(u"lbl_"_s + name, "truncated"), false) << qPrintable(name);
}

TEST_F(Menu, NoticeClosesOnlyOnceItIsAccepted)
{
    open(banker, "btn_marquee");
    // A reply without "f" counts as a refusal, just like an error code.
    for (const Json &refusal : {R"({"f": 101})"_json, "{}"_json}) {
        screen().tap("btn_send");
        answer(BANKER_SEND_MARQUEE, refusal);
        // Longer than the 3 seconds after which an accepted notice closes, so a close started by
        // mistake would show.
        screen().advance(4s);
        EXPECT_EQ(screen().text("lbl_error"), "设置错误！");
        ASSERT_TRUE(screen().shows("BankerNoticeView"));
    }

    screen().tap("btn_send");
    answer(BANKER_SEND_MARQUEE, R"({"f": 0})"_json);
    // Stops 1 ms before the view would close itself. The wait inside go() then runs past that
    // moment with the menu on top.
    screen().advance(2999ms);
    EXPECT_EQ(screen().text("lbl_error"), "设置成功，如当前有系统公告，将延后显示！");
    go(screen(), "btn_back");
    EXPECT_TRUE(screen().shows("BankerFunctionView")) << "the pending close took the menu with it";
}

TEST_F(Menu, FeedbackNeedsATextAndKeepsItAfterAFailure)
{
    open(banker, "btn_suggest");
    screen().type("phone_p", "138");
    go(screen(), "btn_bianzi3");
    EXPECT_EQ(messageBox(), "警告|反馈内容不能为空!");
    // Finds no request to answer, which proves that the empty text was not sent.
    EXPECT_FALSE(http.answer(dataService, "{}"));
    screen().tap("okayBtn");

    // Two blanks do count as a text here, unlike the question in the registration.
    screen().type("content_c", "  ");
    server.answersHeartbeats = false; // any frame would close the indicator
    // Only the JSON value true is a success.
    for (const char *answer : {"<html>", R"({"success": "false"})", R"({"success": 1})"}) {
        go(screen(), "btn_bianzi3");
        // The indicator has to be up while the request runs and gone once the answer is in, even
        // if that is a failure.
        EXPECT_TRUE(screen().shows("LoadingWin"));
        answerWeb(answer);
        EXPECT_EQ(messageBox(), "警告|提交反馈信息失败!") << answer;
        EXPECT_FALSE(screen().shows("LoadingWin"));
        EXPECT_EQ(screen().text("content_c"), "  ");
        screen().tap("okayBtn");
    }
}

TEST_F(Menu, RepliesAreDecodedOnceAndThenEscaped)
{
    open(banker, "btn_suggest");
    go(screen(), "btn_replies");
    // %u597D gives 好, %41 gives A and %e9 gives é, while the plus sign stays. %2541 becomes %41
    // and is not decoded again, and the incomplete % and %u12 are left alone. Escaping has to come
    // after decoding, or %3Cb%3E would turn into a live tag.
    answerWeb(R"({"success": true, "data": [{"reply": "%u597D%41%e9+%2541 % %u12 %3Cb%3E", "createTime": "<i>"}]})");
    EXPECT_EQ(screen().text("row0/txt2"), "<b>客服回复:</b><br/>好Aé+%41 % %u12 &lt;b&gt;");
    // The time is passed on as received, neither decoded nor escaped.
    EXPECT_EQ(screen().text("row0/time_txt"), "<i>");

    go(screen(), "btn_back");
    go(screen(), "btn_replies");
    // A success with an empty list brings up a box instead of an empty view.
    answerWeb(R"({"success": true, "data": []})");
    EXPECT_EQ(messageBox(), "系统提示|内容为空!");
}

TEST_F(Menu, WorkedExamplesAgreeWithThePayouts)
{
    // Every example stakes 100 on the fish, or on fish and shrimp.
    const auto expectExamples = [this](int tab, const QList<int> &zones) {
        screen().tap(u"cpn_topBtnBar/tab%1"_s.arg(tab));
        const QList<QQuickItem *> examples = screen().findAll("example");
        // Stops here if an example is missing or added, so that the loop cannot run past the end
        // of the list.
        ASSERT_EQ(examples.size(), zones.size());
        for (qsizetype i = 0; i < zones.size(); ++i) {
            const QVariantList dice = examples[i]->property("dice").toList();
            const Faces faces{dice[0].toInt(), dice[1].toInt(), dice[2].toInt()};
            // Works out the win for a stake of 100 on the zone with the dice shown, and compares
            // it with the result printed in the rules.
            EXPECT_EQ(examples[i]->property("result").toInt(), Payout::Compute_win({{zones[i], 100}}, faces)) << i;
        }
    };
    open(banker, "btn_help");
    // The list names the zone staked in each example, in the order of the page.
    expectExamples(0, {1, 1, 1, 1, 12, 12, 12});

    // The player's menu is put straight on top of the banker's, which reaches the player's rules
    // without a second login.
    context().navigator.pushView(Route::PlayerFunction{});
    go(screen(), "btn_gameHelp");
    expectExamples(1, {1, 1, 1, 1});
    expectExamples(2, {12, 12, 12, 12, 12});
}

} // namespace
