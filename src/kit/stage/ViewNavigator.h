#pragma once

#include "kit/Routes.h"

#include <vector>

class QQuickItem;

/// The stack that views live on. Only the top one is on screen.
class ViewNavigator
{
public:
    explicit ViewNavigator(Context &context);

    /// Views show inside `host` from now on.
    void attach(QQuickItem &host) { m_host = &host; }
    /// Discards every view; nothing can be pushed until the next `attach`.
    void detach();

    template <typename View, typename... Arguments>
    void pushView(Arguments... arguments)
    {
        pushView(viewOf<View>(std::move(arguments)...));
    }

    void pushView(const Route::View &route);
    void pushView(ViewMaker maker);
    /// Replaces the active view.
    void replaceView(ViewMaker maker);
    /// Replaces the whole stack by one view.
    void resetTo(ViewMaker maker);
    /// Pops the active view. Popping the only one leaves nothing above the host until the next push or reset.
    void popView();

    MyBaseView *activeView() const { return m_stack.empty() ? nullptr : m_stack.back().view.get(); }
    int depth() const { return static_cast<int>(m_stack.size()); }

private:
    struct Entry
    {
        ViewMaker maker;
        /// None while a view that does not stay alive is covered.
        std::shared_ptr<MyBaseView> view;
    };

    void hideActive();
    void showActive();

    Context &m_context;
    QQuickItem *m_host = nullptr;
    std::vector<Entry> m_stack;
};
