/*
 * Runs the tabbed statistics pages: a tab tap goes to chooseTab(), which the subclass defines, and
 * replies come back through showDays(). AccountCaiWuView adds the version for one account, with a
 * request for each newly chosen period.
 */
#include "screens/records/CaiWuView.h"

#include "kit/SoundFactory.h"

void CaiWuView::selectTab(int index)
{
    sounds().playButton();
    chooseTab(index);
}

void CaiWuView::openDay(int row)
{
    if (const FinanceStatRow *day = m_rows.at(row))
        showRecords(*day);
}

bool CaiWuView::showDays(const Json &reply, int period)
{
    if (!reply["l"].isArray())
        return false;
    m_rows.set(rowsOf<FinanceStatRow>(reply));
    m_totalCaption = RecordTime::getTimeString(period);
    // Follows both assignments, since total() is summed from the rows on each read and shares this
    // signal with the caption.
    emit totalChanged();
    return true;
}

AccountCaiWuView::AccountCaiWuView(Context &context, int replyCode)
    : CaiWuView(context)
    , m_replyCode(replyCode)
{}

void AccountCaiWuView::EFFECT_END()
{
    commandChannel().addCommand(m_replyCode, [this](const Command &reply) { showDays(reply.data, m_type); });
    getData(m_type);
}

void AccountCaiWuView::chooseTab(int index)
{
    // Index 0 is this week. The first index past this month opens the log and leaves m_type alone,
    // so the tab bar still marks the period shown.
    const int period = Period::ThisWeek + index;
    if (period > Period::ThisMonth) {
        showLog();
    } else if (period != m_type) {
        m_type = period;
        emit tabChanged();
        getData(period);
    }
}
