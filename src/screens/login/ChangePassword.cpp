#include "screens/login/ChangePassword.h"

#include "core/Core.h"
#include "core/protocol/Errors.h"
#include "screens/login/AccountRules.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
/// With no way to cancel, the user must be able to try again when no reply comes.
constexpr Milliseconds replyPatience = 8s;
} // namespace

ChangePasswordWin::ChangePasswordWin(Context &context)
    : NewPasswordWin(context, CommandOfMember::UPDATE_PASSWORD)
{}

QString ChangePasswordWin::check() const
{
    if (core().session.loginInfo.isTrial())
        return u"游客不能更改密码！"_s;
    if (m_oldPassword.length() < AccountRules::shortestPassword)
        return u"原来的密码长度不能小于6"_s;
    if (isTooShort())
        return u"新密码长度不能小于6"_s;
    return isMistyped() ? u"新密码不一致！"_s : QString();
}

void ChangePasswordWin::send(const QString &newPassword)
{
    core().serverMember.updatePassword(m_oldPassword.text(), newPassword);
}

void ChangePasswordWin::onAccepted(const QString &newPassword)
{
    core().session.loginInfo.password = newPassword;
}

QString ChangePasswordWin::refusalText(int failure) const
{
    return failure == PlayerError::ERROR_LOGIN_PASSWORD ? u"原来的密码不正确！"_s
                                                        : NewPasswordWin::refusalText(failure);
}

ChangePasswordMustWin::ChangePasswordMustWin(Context &context)
    : NewPasswordWin(context, CommandOfMember::UPDATE_PASSWORD)
{}

void ChangePasswordMustWin::commandInit()
{
    commandChannel().addCommand(CommandOfComponent::CONNECT_CUT_OUT, this, &BasePopWin::close);
}

QString ChangePasswordMustWin::check() const
{
    if (typed().isEmpty())
        return u"新密码不能为空！"_s;
    if (isTooShort())
        return u"密码长度不够，需大于6位字符！"_s;
    return isMistyped() ? u"新密码不一致！"_s : QString();
}

void ChangePasswordMustWin::send(const QString &newPassword)
{
    m_patience.start(replyPatience, [this] { allowConfirm(true); });
    core().serverMember.updatePassword(core().session.loginInfo.password, newPassword);
}

void ChangePasswordMustWin::onAccepted(const QString &newPassword)
{
    m_patience.stop();
    core().serverCommon.login(core().session.loginInfo.username, newPassword);
}
