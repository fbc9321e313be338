/*
 * Turns account requests into JSON objects with short keys and sends them through the base class;
 * the replies come back later, or during the send in a trial, through `dataGet`. There the
 * session's player is updated where the reply concerns it, and the result goes to the bus. Login
 * and forced logout have handlers of their own, because they also touch the remembered account or
 * show a message.
 */
#include "core/protocol/ServerCommon.h"

#include "core/Notices.h"
#include "core/TrialDesk.h"
#include "core/bus/CommandAssistant.h"
#include "core/model/Session.h"
#include "core/protocol/Errors.h"
#include "core/store/RememberedAccount.h"

using namespace Qt::StringLiterals;
using namespace CommandOfCommon;

namespace {

// An empty result means that the reason is not listed, and the caller then shows no message.
QString closeReasonText(int reason)
{
    switch (reason) {
    case CloseReason::ANOTHER_LOGIN:
        return u"帐号在其它地方登录！"_s;
    case CloseReason::HAVE_FORBIDDEN:
        return u"帐号被禁用！"_s;
    case CloseReason::SERVER_REPAIRING:
        return u"服务器维护！"_s;
    case CloseReason::ADMIN_KICK:
        return u"帐号被踢下线！"_s;
    case CloseReason::ROOM_FORBIDDEN:
        return u"房间关闭！"_s;
    default:
        return {};
    }
}

} // namespace

ServerCommon::ServerCommon(const Links &links, Session &session, RememberedAccount &rememberedAccount, TrialDesk &trial)
    : ProtocolModule(links)
    , m_session(session)
    , m_rememberedAccount(rememberedAccount)
    , m_trial(trial)
{}

void ServerCommon::login(const QString &un, const QString &ps)
{
    // Stored before sending, because `login_get` takes the account to remember from here, and a
    // trial's reply arrives before `send` returns.
    m_session.loginInfo.username = un;
    m_session.loginInfo.password = ps;
    send(LOGIN, QJsonObject{{"un", un}, {"ps", ps}});
    notices().showBusy(u"正在登录..."_s);
    if (!m_session.loginInfo.isTrial())
        m_trial.clear();
}

void ServerCommon::regist(const QString &un, const QString &ps, const QString &q, const QString &a)
{
    send(REGIST, QJsonObject{{"un", un}, {"ps", ps}, {"q", q}, {"a", a}});
    notices().showBusy(u"正在注册..."_s);
}

void ServerCommon::getQuest(const QString &un)
{
    ask(GET_QUEST, QJsonObject{{"un", un}}, u"获取问题..."_s);
}

void ServerCommon::answerQuest(const QString &un, const QString &a)
{
    ask(ANSWER_QUEST, QJsonObject{{"un", un}, {"a", a}}, u"回答问题..."_s);
}

void ServerCommon::getPassword(const QString &un, const QString &ps)
{
    // Sent without the busy indicator, unlike the two recovery steps before it.
    send(GET_PASSWORD, QJsonObject{{"un", un}, {"ps", ps}});
}

void ServerCommon::feed_back(const QString &ph, const QString &ct)
{
    ask(FEED_BACK, QJsonObject{{"ph", ph}, {"ct", ct}}, u"游戏反馈..."_s);
}

void ServerCommon::bankerSendMarquee(const QString &ct)
{
    ask(BANKER_SEND_MARQUEE, QJsonObject{{"ct", ct}});
}

void ServerCommon::getMarquee()
{
    send(GET_MARQUEE);
}

void ServerCommon::ping()
{
    send(PING);
}

void ServerCommon::dataGet(int code, const Json &reply)
{
    switch (code) {
    case LOGIN:
        if (reply.exists())
            login_get(reply);
        break;
    case REGIST:
        m_session.player.setValue(reply);
        [[fallthrough]];
    // For these two codes a missing reply is dropped; the codes in the next group are dispatched
    // even without one.
    case FEED_BACK:
        if (reply.exists())
            bus().dispatchCommand(code, reply);
        break;
    case UPDATE_GOLD:
        // Applied before the dispatch, so that a handler that reads the session's player finds
        // this reply already taken in.
        m_session.player.setValue(reply);
        [[fallthrough]];
    case GET_QUEST:
    case ANSWER_QUEST:
    case GET_PASSWORD:
    case UPDATE_MARQUEE_TIP:
    case BANKER_SEND_MARQUEE:
    case GET_MARQUEE:
        bus().dispatchCommand(code, reply);
        break;
    case DISCONNECT:
        if (reply.exists())
            disconnect_get(reply);
        break;
    case UPDATE_PASSWORD_TIP:
        notices().demandPasswordChange();
        break;
    // The reply to a heartbeat, 1001, ends here; `ServerData` has noted it as a sign of life on
    // arrival.
    default:
        break;
    }
}

void ServerCommon::login_get(const Json &reply)
{
    // Refusals such as 103 for a wrong password get this far, as the router holds back only the
    // base errors. The player and the remembered account stay as they were.
    if (!reply.succeeded()) {
        bus().dispatchCommand(CommandOfComponent::LOGIN_FAIL, reply, Delivery::All);
        return;
    }
    // Copied before the dispatch, so that a handler that changes the session's login cannot alter
    // which account is remembered below.
    const LoginInfo login = m_session.loginInfo;
    m_session.player.setValue(reply["p"]);
    bus().dispatchCommand(CommandOfComponent::LOGIN_SUCCESS, reply, Delivery::All);
    // A trial logs in with whatever the form held, which must not replace the remembered account.
    if (!login.isTrial())
        m_rememberedAccount.remember(login.username, login.password);
}

void ServerCommon::disconnect_get(const Json &push)
{
    // An unlisted `id` skips the message, but the logout is dispatched all the same.
    if (const QString text = closeReasonText(push["id"].integer()); !text.isEmpty())
        notices().showMessage(u"下线提示"_s, text);
    bus().dispatchCommand(CommandOfComponent::LOGIN_OUT, push);
}
