#include "screens/login/TipsView.h"

TipsView::TipsView(Context &context)
    : Screen(context)
{}

void TipsView::settleAt(qreal pages)
{
    assign(this, m_currentPage, qRound(pages) + 1, &TipsView::currentlPageChanged);
}

void TipsView::finish()
{
    if (m_currentPage == totalPage())
        emit finished();
}
