/*
 * Drives the dialogs that register an account, recover a password and change one, and checks both
 * the message shown and the requests that reach the server. Typed text stays in a dialog from one
 * confirm() to the next, so a step names only the inputs it changes and depends on the steps
 * before it. Reading the recorded requests also empties the record, which is why a bare
 * takeRequests() stands before some checks.
 */
#include "kit/Routes.h"
#include "support/StandInClient.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Request = ScriptedServer::Request;

class AccountDialogs : public StandInClient
{
protected:
    /// Fills the inputs, confirms, and gives the dialog's message.
    QString confirm(std::initializer_list<std::pair<const char *, const char *>> inputs)
    {
        // An empty list types nothing, so confirm({}) submits the dialog as it stands.
        for (const auto &[input, text] : inputs)
            screen().type(input, text);
        screen().tap("btn_ok");
        return screen().text("lbl_error");
    }

    // Leaves the other inputs alone, so an old password typed into txt_pw0 earlier goes along with
    // the new pair.
    QString confirmNewPassword(const char *password, const char *repetition)
    {
        return confirm({{"txt_pw1", password}, {"txt_pw2", repetition}});
    }
};

TEST_F(AccountDialogs, RegistrationChecksInOrderAndLogsIn)
{
    openLoginForm();
    screen().tap("lbl_zhuCe");
    EXPECT_FALSE(screen().shows("InitFace/txt_un"));
    // Blanks do not count: " a " has three characters but only one that matters, below the minimum
    // of two.
    EXPECT_EQ(confirm({{"txt_un", " a "}}), "账号长度小于2位！");
    EXPECT_EQ(confirm({{"txt_un", "ban ker"}, {"txt_ps1", "12345"}}), "密码长度小于6位！");
    EXPECT_EQ(confirm({{"txt_ps1", "654321"}, {"txt_ps2", "654320"}}), "密码不一致！");
    // The three refusals so far come from the dialog itself; nothing has been sent.
    EXPECT_THAT(takeCodes(), IsEmpty());
    // The account still reads "ban ker" but goes out as "banker", which is taken. With the switch
    // off, question and answer are sent empty.
    EXPECT_EQ(confirm({{"txt_ps2", "654321"}}), "存在相同的账号！");
    EXPECT_THAT(takeRequests(),
                ElementsAre(Request{1003, R"({"un": "banker", "ps": "654321", "q": "", "a": ""})"_json}));

    screen().tap("cpn_toggleswitch");
    screen().advance(400ms);
    EXPECT_EQ(screen().text("txt_question"), "你的生日日期");
    // With the switch on, an answer is required before anything is sent.
    EXPECT_EQ(confirm({{"txt_un", "富贵"}}), "答案不能为空！");
    screen().screenshot("register");
    // A question of blanks counts as empty. The answer loses its outer blanks, so " 红色 " is sent
    // as "红色".
    EXPECT_EQ(confirm({{"txt_question", "  "}, {"txt_answer", " 红色 "}}), "问题不能为空！");
    screen().type("txt_question", "喜欢的颜色");
    // Two flips leave the switch on again. The typed question has to survive them; the request
    // below would otherwise carry the preset one.
    for (int flip = 0; flip < 2; ++flip) {
        screen().tap("cpn_toggleswitch");
        screen().advance(400ms);
    }
    EXPECT_EQ(confirm({}), "注册成功！");
    EXPECT_THAT(takeRequests(),
                ElementsAre(Request{1003, R"({"un": "富贵", "ps": "654321", "q": "喜欢的颜色", "a": "红色"})"_json}));

    // The success text stays up for a moment; then the dialog closes and the new account is logged
    // in without further input.
    screen().advance(1s);
    EXPECT_FALSE(screen().shows("Register"));
    EXPECT_TRUE(screen().shows("BankerGameView"));
}

using ScriptedRegistration = ScriptedClient;

TEST_F(ScriptedRegistration, OnlyAResultCodeOfZeroRegisters)
{
    openLoginForm();
    screen().tap("lbl_zhuCe");
    // The same six characters in all three inputs pass every check of the dialog, so the outcome
    // rests on the reply alone.
    for (const char *input : {"txt_un", "txt_ps1", "txt_ps2"})
        screen().type(input, "654321");
    // A missing "f" and one that is no number would both become 0 in a plain QJsonValue::toInt(),
    // and so pass for success.
    for (const Json &reply : {Json(QJsonObject()), R"({"f": "none"})"_json}) {
        screen().tap("btn_ok");
        server.answer(CommandOfCommon::REGIST, reply);
        EXPECT_EQ(screen().text("lbl_error"), "");
        // As long as a successful registration needs to close the dialog, so a wrongly started one
        // would show.
        screen().advance(1s);
        EXPECT_TRUE(screen().shows("Register"));
        EXPECT_THAT(server.takeRequests(), IsEmpty()) << "no login follows";
    }
    screen().tap("btn_ok");
    server.answer(CommandOfCommon::REGIST, R"({"f": 0})"_json);
    EXPECT_EQ(screen().text("lbl_error"), "注册成功！");
}

TEST_F(AccountDialogs, RecoverySetsAPasswordThatLogsIn)
{
    openLoginForm();
    screen().tap("lbl_findPw");
    // Too short an account gets the same text as the unknown "nobody" below.
    EXPECT_EQ(confirm({{"txt_username", "b"}}), "账号错误！");
    EXPECT_EQ(confirm({{"txt_username", "newbie"}}), "账号没有设置安全问题，请联系客服！");
    screen().screenshot("recovery-1");
    EXPECT_EQ(confirm({{"txt_username", "nobody"}}), "账号错误！");
    // The message is ignored here, because success moves the dialog on to the security question.
    confirm({{"txt_username", "banker"}});

    EXPECT_EQ(screen().text("lbl_question"), "你的生日日期");
    EXPECT_FALSE(screen().shows("InitFace/txt_un"));
    // Once the question is shown the account is fixed: neither the tap nor the key may alter it.
    screen().tap("txt_username");
    screen().key(Qt::Key_X);
    EXPECT_EQ(screen().text("txt_username"), "banker") << "one account's answer must not reset another's password";
    EXPECT_EQ(confirm({}), "请输入问题答案！");
    EXPECT_EQ(confirm({{"txt_answer", "0101"}}), "答案错误！");
    screen().screenshot("recovery-2");
    // Drops the lookups and the wrong answer, so that the list below starts with the accepted
    // answer.
    takeRequests();
    confirm({{"txt_answer", "0808"}});

    EXPECT_EQ(confirmNewPassword("abcdef", "abcdeg"), "密码不一致！");
    EXPECT_EQ(confirmNewPassword("abcde", "abcde"), "密码长度小于6位！");
    EXPECT_EQ(confirmNewPassword("abcdef", "abcdef"), "修改成功！");
    screen().screenshot("recovery-3");
    EXPECT_THAT(takeRequests(), ElementsAre(Request{1005, R"({"un": "banker", "a": "0808"})"_json},
                                            Request{1006, R"({"un": "banker", "ps": "abcdef"})"_json}));
    screen().advance(1s);
    submitLogin("banker", "abcdef");
    EXPECT_TRUE(screen().shows("BankerGameView"));
}

TEST_F(AccountDialogs, AChangedPasswordServesTheNextReconnect)
{
    logIn("player1");
    context().routes.openChangePassword();
    EXPECT_EQ(confirm({{"txt_pw0", "12345"}}), "原来的密码长度不能小于6");
    // "000000" is long enough to pass the length check and is refused only as the wrong password,
    // two steps later.
    EXPECT_EQ(confirm({{"txt_pw0", "000000"}, {"txt_pw1", "abc"}}), "新密码长度不能小于6");
    EXPECT_EQ(confirmNewPassword("abcdef", "abcdeg"), "新密码不一致！");
    EXPECT_EQ(confirmNewPassword("abcdef", "abcdef"), "原来的密码不正确！");
    // Joined, the three texts show that the refusal kept the old password and cleared both new
    // ones, which therefore have to be typed again.
    EXPECT_EQ(screen().text("txt_pw0") + screen().text("txt_pw1") + screen().text("txt_pw2"), "000000");
    screen().screenshot("password-change");
    screen().type("txt_pw0", "123456");
    EXPECT_EQ(confirmNewPassword("abcdef", "abcdef"), "修改成功！");

    server.drop();
    screen().advance(2s);
    EXPECT_TRUE(screen().shows("PlayerGameView"));
}

TEST_F(AccountDialogs, ATrialCannotChangeAPassword)
{
    enterTrial(LoginType::PlayerTrial);
    screen().advance(1s);
    context().routes.openChangePassword();
    // All inputs are empty, yet the trial's text appears, so this check comes before those on
    // length.
    EXPECT_EQ(confirm({}), "游客不能更改密码！");
}

TEST_F(AccountDialogs, TheForcedChangeCanBeRetriedAndLogsInAgain)
{
    logIn("player1");
    // A voluntary dialog under the forced one may not take its reply.
    context().routes.openChangePassword();
    server.push(CommandOfCommon::UPDATE_PASSWORD_TIP);
    screen().settle();
    // The forced dialog offers no way to cancel.
    EXPECT_FALSE(screen().shows("ChangePasswordMustWin/btn_cancel"));
    EXPECT_EQ(confirm({}), "新密码不能为空！");
    EXPECT_EQ(confirmNewPassword("abcde", "abcde"), "密码长度不够，需大于6位字符！");

    // Holds for one request only: the retry below is answered.
    server.ignore(CommandOfMember::UPDATE_PASSWORD);
    confirmNewPassword("abcdef", "abcdef");
    // Nor may a repeated demand replace the dialog that waits.
    server.push(CommandOfCommon::UPDATE_PASSWORD_TIP);
    // 7999 ms and 1 ms make up the 8 seconds after which an unanswered change may be sent again.
    screen().advance(7999ms);
    EXPECT_FALSE(screen().property("btn_ok", "enabled").toBool());
    screen().advance(1ms);
    takeRequests();
    // The inputs kept their text, so the retry needs no typing.
    EXPECT_EQ(confirm({}), "修改成功！");
    const auto requests = takeRequests();
    // The change carries the old and the new password, and the login after it already uses the new
    // one.
    EXPECT_EQ(requests.at(0), (Request{2009, R"({"ops": "123456", "nps": "abcdef"})"_json}));
    EXPECT_EQ(requests.at(1), (Request{1002, R"({"un": "player1", "ps": "abcdef"})"_json}));
    screen().advance(1s);
    EXPECT_FALSE(screen().shows("ChangePasswordMustWin"));
}

TEST_F(AccountDialogs, TheForcedChangeClosesAtLogout)
{
    logIn("player1");
    server.push(CommandOfCommon::UPDATE_PASSWORD_TIP);
    screen().screenshot("password-forced");
    // With no cancel button, the dialog has to be closed by the logout itself, or it would lie
    // over the login screen.
    server.push(CommandOfCommon::DISCONNECT, QJsonObject{{"id", 104}});
    screen().settle();
    EXPECT_EQ(messageBox(), "下线提示|帐号被踢下线！");
    EXPECT_FALSE(screen().shows("ChangePasswordMustWin"));
    EXPECT_TRUE(screen().shows("InitFace"));
}

} // namespace
