/*
 * Lists the feedback entries that a loader fetches. The constructor connects the loader before
 * EFFECT_END starts it, so the result finds show() waiting. Each result replaces the rows, so an
 * empty one clears the list besides raising the message.
 */
#include "screens/menu/FanKuiResponds.h"

#include "core/Core.h"
#include "core/Notices.h"

using namespace Qt::StringLiterals;

FanKuiResponds::FanKuiResponds(Context &context)
    : MyBaseView(context)
    , m_loader(core())
{
    connect(&m_loader, &FeedbackList::listed, this, &FanKuiResponds::show);
}

void FanKuiResponds::EFFECT_END()
{
    m_loader.loadData();
}

void FanKuiResponds::onRemoved()
{
    // Nothing is left to wait for: the loader goes with the view.
    core().notices.closeBusy();
}

void FanKuiResponds::show(const QList<FeedbackEntry> &entries)
{
    QList<FeedbackRow> rows;
    std::ranges::transform(entries, std::back_inserter(rows), &FeedbackRow::from);
    m_rows.set(std::move(rows));
    if (entries.isEmpty())
        core().notices.showMessage(u"系统提示"_s, u"内容为空!"_s);
}
