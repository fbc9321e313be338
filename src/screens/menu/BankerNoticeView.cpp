#include "screens/menu/BankerNoticeView.h"

#include "core/Core.h"

using namespace Qt::StringLiterals;

namespace {
constexpr Milliseconds readingTime{3000};
} // namespace

BankerNoticeView::BankerNoticeView(Context &context)
    : MyBaseView(context)
    , m_closing(clock())
{}

void BankerNoticeView::EFFECT_END()
{
    commandChannel().addCommand(CommandOfCommon::BANKER_SEND_MARQUEE, this, &BankerNoticeView::BANKER_SEND_MARQUEE);
}

void BankerNoticeView::send()
{
    // The marquee has one line.
    core().serverCommon.bankerSendMarquee(QString(m_content.text()).remove(u'\n'));
}

void BankerNoticeView::BANKER_SEND_MARQUEE(const Command &command)
{
    m_refused = !command.data.succeeded();
    m_outcome = m_refused ? u"设置错误！"_s : u"设置成功，如当前有系统公告，将延后显示！"_s;
    emit answered();

    // A refusal also calls off the close that an earlier success began, or it would hardly be seen.
    if (m_refused)
        m_closing.stop();
    else if (!m_closing.isActive())
        m_closing.start(readingTime, [this] { goBack(); });
}
