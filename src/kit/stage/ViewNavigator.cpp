/*
 * Keeps each view beside the maker that builds it, hiding the top view before the stack changes
 * and showing the new top afterwards. A view is made only when it has to be shown, so a covered
 * one can be dropped and rebuilt later.
 */
#include "kit/stage/ViewNavigator.h"

#include "kit/stage/MyBaseView.h"

ViewNavigator::ViewNavigator(Context &context)
    : m_context(context)
{}

void ViewNavigator::detach()
{
    // Cleared first, so that a push made while the views are going returns without effect.
    m_host = nullptr;
    hideActive();
    m_stack.clear();
}

void ViewNavigator::pushView(const Route::View &route)
{
    pushView(m_context.routes.resolve(route));
}

void ViewNavigator::pushView(ViewMaker maker)
{
    if (!m_host)
        return;
    hideActive();
    if (activeView() && !activeView()->staysAlive())
        m_stack.back().view.reset();
    m_stack.push_back({std::move(maker), nullptr});
    showActive();
}

void ViewNavigator::replaceView(ViewMaker maker)
{
    if (m_stack.empty())
        return;
    hideActive();
    m_stack.back() = {std::move(maker), nullptr};
    showActive();
}

void ViewNavigator::resetTo(ViewMaker maker)
{
    hideActive();
    m_stack.clear();
    // Without a host this push does nothing, and the stack stays empty.
    pushView(std::move(maker));
}

void ViewNavigator::popView()
{
    if (m_stack.empty())
        return;
    hideActive();
    m_stack.pop_back();
    if (!m_stack.empty())
        showActive();
}

void ViewNavigator::hideActive()
{
    if (MyBaseView *view = activeView())
        view->removeFromScreen();
}

void ViewNavigator::showActive()
{
    Entry &entry = m_stack.back();
    if (!entry.view)
        entry.view = entry.maker(m_context);
    entry.view->addToScreen(*m_host);
}
