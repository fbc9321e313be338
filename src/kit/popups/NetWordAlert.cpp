/*
 * Shows the toast's text and closes it when the fade has run.
 */
#include "kit/popups/NetWordAlert.h"

NetWordAlert::NetWordAlert(Context &context)
    : BasePopComponent(context)
{}

void NetWordAlert::show(const QString &text)
{
    m_text = text;
    open();
    emit shown();
    m_fadeEnd.start(fade, [this] { close(); });
}
