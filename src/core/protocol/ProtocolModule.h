#pragma once

#include "core/protocol/Codes.h"
#include "core/util/Json.h"

class CommandAssistant;
class GameDataSend;
class Notices;

/// The client of one module of the protocol: a function for each request, and its replies put on the bus.
class ProtocolModule
{
public:
    struct Links
    {
        GameDataSend &router;
        CommandAssistant &bus;
        Notices &notices;
    };

    explicit ProtocolModule(const Links &links);
    virtual ~ProtocolModule() = default;
    Q_DISABLE_COPY_MOVE(ProtocolModule)

    /// Takes a frame that passed the reply router. A code that the module does not know is dropped.
    virtual void dataGet(int code, const Json &reply) = 0;

protected:
    /// Sends, leaving the busy indicator alone.
    void send(int code, const Json &body = {});
    /// Raises the busy indicator and sends; the next frame to arrive closes it.
    void ask(int code, const Json &body = {}, const QString &busyMessage = {});

    CommandAssistant &bus() const { return m_links.bus; }
    Notices &notices() const { return m_links.notices; }

private:
    Links m_links;
};
