#include "screens/login/Recovery.h"

#include "core/Core.h"
#include "core/protocol/Errors.h"
#include "screens/login/AccountRules.h"

using namespace Qt::StringLiterals;

Password1::Password1(Context &context)
    : BasePopWin(context)
{}

void Password1::commandInit()
{
    commandChannel().addCommand(CommandOfCommon::GET_QUEST, this, &Password1::GET_QUEST);
}

void Password1::confirm()
{
    if (m_account.length() < AccountRules::shortestName) {
        showError(u"账号错误！"_s);
        return;
    }
    clearMessage();
    m_username = m_account.text();
    core().serverCommon.getQuest(m_username);
}

void Password1::GET_QUEST(const Json &reply)
{
    const QString question = reply["q"].text();
    if (reply.succeeded() && !question.isEmpty()) {
        removeFromLayer();
        context().open<Password2>(m_username, question);
    } else if (reply.succeeded() || reply.failureCode() == CommonError::NO_QUESTION) {
        showError(u"账号没有设置安全问题，请联系客服！"_s);
    } else {
        showError(u"账号错误！"_s);
    }
}

Password2::Password2(Context &context, QString username, QString question)
    : BasePopWin(context)
    , m_username(std::move(username))
    , m_question(std::move(question))
{
    m_account.setText(m_username);
}

void Password2::commandInit()
{
    commandChannel().addCommand(CommandOfCommon::ANSWER_QUEST, this, &Password2::ANSWER_QUEST);
}

void Password2::confirm()
{
    if (m_answer.isEmpty())
        showError(u"请输入问题答案！"_s);
    else
        core().serverCommon.answerQuest(m_username, m_answer.text());
}

void Password2::ANSWER_QUEST(const Json &reply)
{
    if (!reply.succeeded()) {
        showError(u"答案错误！"_s);
        return;
    }
    showSuccess(u"答案正确！"_s);
    removeFromLayer();
    context().open<Password3>(m_username);
}

Password3::Password3(Context &context, QString username)
    : NewPasswordWin(context, CommandOfCommon::GET_PASSWORD)
    , m_username(std::move(username))
{}

QString Password3::check() const
{
    if (isMistyped())
        return u"密码不一致！"_s;
    // The login screen would never send a shorter one, and the account would be locked out.
    return isTooShort() ? u"密码长度小于6位！"_s : QString();
}

void Password3::send(const QString &newPassword)
{
    core().serverCommon.getPassword(m_username, newPassword);
}
