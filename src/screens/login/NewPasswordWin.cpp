#include "screens/login/NewPasswordWin.h"

#include "screens/login/AccountRules.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr Milliseconds successPause = 1s;
} // namespace

NewPasswordWin::NewPasswordWin(Context &context, int replyCode)
    : BasePopWin(context)
    , m_replyCode(replyCode)
{}

void NewPasswordWin::confirm()
{
    showError(check());
    if (!message().isEmpty())
        return;
    allowConfirm(false);
    m_sent = typed();
    // One entry for each request, so that a dialog which asked nothing never takes the reply of one above it.
    commandChannel().addCommand(m_replyCode, this, &NewPasswordWin::onReply);
    send(m_sent);
}

QString NewPasswordWin::refusalText(int /*failure*/) const
{
    return u"密码修改失败，请重新尝试！"_s;
}

bool NewPasswordWin::isTooShort() const
{
    return typed().size() < AccountRules::shortestPassword;
}

void NewPasswordWin::onReply(const Json &reply)
{
    commandChannel().removeCommand(m_replyCode);
    if (reply.succeeded()) {
        showSuccess(u"修改成功！"_s);
        delayClose(successPause);
        onAccepted(m_sent);
        return;
    }
    showError(refusalText(reply.failureCode()));
    m_password.clear();
    m_repetition.clear();
    allowConfirm(true);
}
