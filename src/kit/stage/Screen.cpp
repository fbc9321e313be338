/*
 * Shows and hides a screen's form, which is made at the first showing and only hidden between
 * later ones. `m_onScreen` changes before anything else, so a repeated call in either direction
 * does nothing.
 */
#include "kit/stage/Screen.h"

#include "core/Core.h"
#include "kit/stage/Stage.h"

#include <QQuickItem>

#include <utility>

Screen::Screen(Context &context)
    : m_context(context)
    , m_clock(context.core.platform.clock)
{}

Screen::~Screen() = default;

void Screen::addToScreen(QQuickItem &host)
{
    if (std::exchange(m_onScreen, true))
        return;

    const bool first = !m_form;
    if (first) {
        m_form = m_context.stage.makeForm(*this, host);
    } else {
        // The hidden form kept its place among the host's children, so it moves above those added
        // since.
        if (QQuickItem *top = host.childItems().constLast(); top != form())
            m_form->stackAfter(top);
        m_form->setVisible(true);
    }
    emit addedToScreen();
    if (first)
        initialize();
}

void Screen::removeFromScreen()
{
    if (!std::exchange(m_onScreen, false))
        return;
    m_context.stage.clearFocusWithin(*m_form);
    m_form->setVisible(false);
    emit removedFromScreen();
    onRemoved();
}

CommandChannel &Screen::commandChannel()
{
    if (!m_channel) {
        m_channel = std::make_unique<CommandChannel>(core().bus, *this);
        // Keeps a channel that is first asked for off screen from starting open.
        if (!m_onScreen)
            m_channel->close();
    }
    return *m_channel;
}
