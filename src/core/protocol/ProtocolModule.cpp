/*
 * Gives the protocol modules their shared way to the request router.
 */
#include "core/protocol/ProtocolModule.h"

#include "core/Notices.h"
#include "core/protocol/GameDataSend.h"

ProtocolModule::ProtocolModule(const Links &links)
    : m_links(links)
{}

void ProtocolModule::send(int code, const Json &body)
{
    m_links.router.send(code, body);
}

void ProtocolModule::ask(int code, const Json &body, const QString &busyMessage)
{
    // Must precede the send: a trial answers inside it, and that reply closes the indicator.
    notices().showBusy(busyMessage);
    send(code, body);
}
