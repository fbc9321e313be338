#include "screens/menu/BankerFanKui.h"

#include "core/Core.h"
#include "core/Notices.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/menu/FanKuiResponds.h"

using namespace Qt::StringLiterals;

BankerFanKui::BankerFanKui(Context &context)
    : MyBaseView(context)
    , m_sender(core())
{
    connect(&m_sender, &FeedbackSend::feedbackOK, this, [this] { report(u"意见反馈"_s, u"提交反馈信息成功!"_s); });
    connect(&m_sender, &FeedbackSend::feedbackKO, this, [this] { report(u"警告"_s, u"提交反馈信息失败!"_s); });
}

void BankerFanKui::EFFECT_END()
{
    assign(this, m_offersReplies, true, &BankerFanKui::offersRepliesChanged);
}

void BankerFanKui::onRemoved()
{
    // A request in flight ends with the view, so no answer will close the indicator.
    core().notices.closeBusy();
}

void BankerFanKui::submit()
{
    if (m_content.isEmpty()) {
        core().notices.showMessage(u"警告"_s, u"反馈内容不能为空!"_s);
        return;
    }
    m_sender.loadData(m_contact.text(), m_content.text());
    core().notices.showBusy({});
}

void BankerFanKui::showReplies()
{
    navigator().pushView<FanKuiResponds>();
}

void BankerFanKui::report(const QString &title, const QString &text)
{
    core().notices.closeBusy();
    core().notices.showMessage(title, text);
}
