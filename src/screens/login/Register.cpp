#include "screens/login/Register.h"

#include "core/Core.h"
#include "core/protocol/Errors.h"
#include "core/util/StringUtil.h"
#include "screens/login/AccountRules.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr Milliseconds foldDuration = 400ms;
constexpr Milliseconds successPause = 1s;
} // namespace

Register::Register(Context &context)
    : BasePopWin(context)
{
    connect(&m_securitySwitch, &ToggleSwitchMC::changed, this, &Register::onSecuritySwitched);
}

void Register::commandInit()
{
    commandChannel().addCommand(CommandOfCommon::REGIST, this, &Register::REGIST);
    assign(this, m_showsGuide, core().store.setOnce(StoreKey::guideRegister), &Register::showsGuideChanged);
}

void Register::confirm()
{
    showError(check());
    if (!message().isEmpty())
        return;
    if (m_securitySwitch.selected())
        core().serverCommon.regist(m_un, m_ps, m_qt, m_at);
    else
        core().serverCommon.regist(m_un, m_ps, {}, {});
}

QString Register::check()
{
    const QString account = StringUtil::remove(m_account.text(), u" "_s);
    if (account.size() < AccountRules::shortestName)
        return u"账号长度小于2位！"_s;
    if (m_password.length() < AccountRules::shortestPassword)
        return u"密码长度小于6位！"_s;
    if (m_password.text() != m_repetition.text())
        return u"密码不一致！"_s;
    m_un = account;
    m_ps = m_password.text();

    if (!m_securitySwitch.selected())
        return {};
    m_qt = m_question.text().trimmed();
    if (m_qt.isEmpty())
        return u"问题不能为空！"_s;
    m_at = m_answer.text().trimmed();
    return m_at.isEmpty() ? u"答案不能为空！"_s : QString();
}

void Register::onSecuritySwitched()
{
    assign(this, m_showsGuide, false, &Register::showsGuideChanged);
    if (!m_securitySwitch.selected()) {
        m_qt = m_question.text();
        m_at = m_answer.text();
        m_question.clear();
        m_answer.clear();
        foldTo(0);
    } else if (m_unfolded < 1 || m_fold.isRunning()) { // Inputs that stand open keep what has been typed into them.
        foldTo(1, [this] {
            m_question.setText(m_qt);
            m_answer.setText(m_at);
        });
    }
}

void Register::foldTo(qreal target, Task finished)
{
    const auto step = [this, from = m_unfolded, target](double progress) {
        assign(this, m_unfolded, std::lerp(from, target, progress), &Register::unfoldedChanged);
    };
    m_fold.start(foldDuration, QEasingCurve::Linear, step, std::move(finished));
}

void Register::REGIST(const Json &reply)
{
    if (!reply.succeeded()) {
        if (reply.failureCode() == CommonError::HAVE_SAME_USERNAME)
            showError(u"存在相同的账号！"_s);
        return;
    }
    showSuccess(u"注册成功！"_s);
    clock().schedule(successPause, [this] { core().serverCommon.login(m_un, m_ps); });
    delayClose(successPause);
}
