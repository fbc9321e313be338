/*
 * Takes a dialog through opening, stepping aside and closing. `m_closing` lets only the first
 * close() after each open() through, and `m_aside` marks a dialog that left the layer without
 * closing, so stepAside() and comeBack() announce nothing.
 */
#include "kit/popups/BasePopWin.h"

#include "kit/stage/Stage.h"

#include <utility>

void BasePopWin::open(bool modal)
{
    assign(this, m_acceptsInput, true, &BasePopWin::acceptsInputChanged);
    assign(this, m_modal, modal, &BasePopWin::modalChanged);
    m_closing = false;
    m_aside = false;
    context().stage.clearFocus();
    addToLayer();
    announceOpening();
}

void BasePopWin::close()
{
    if (std::exchange(m_closing, true))
        return;
    blockInput();
    onClosed();
}

void BasePopWin::stepAside()
{
    if (m_closing || !isOnScreen())
        return;
    m_aside = true;
    removeFromLayer();
}

void BasePopWin::comeBack()
{
    // The mark is dropped either way, but a dialog that was closed while aside stays off the
    // screen.
    if (std::exchange(m_aside, false) && !m_closing)
        addToLayer();
}

void BasePopWin::delayClose(Milliseconds delay)
{
    clock().schedule(delay, [this] { close(); });
    blockInput();
}

void BasePopWin::onClosed()
{
    removeFromLayer();
    emit closed();
    announceClosing();
}

void BasePopWin::blockInput()
{
    if (isOnScreen())
        context().stage.clearFocus();
    assign(this, m_acceptsInput, false, &BasePopWin::acceptsInputChanged);
}

void BasePopWin::showMessage(const QString &text, bool success)
{
    m_message = text;
    m_messageIsSuccess = success;
    emit messageChanged();
}
