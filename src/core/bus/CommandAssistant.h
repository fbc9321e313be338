#pragma once

#include "core/bus/Command.h"

#include <vector>

class CommandChannel;

/// The bus: the open channels in the order in which they were opened. Delivery is synchronous and may nest.
class CommandAssistant
{
public:
    CommandAssistant() = default;
    Q_DISABLE_COPY_MOVE(CommandAssistant)

    /// A command that no handler takes is dropped.
    void dispatchCommand(int code, const Json &data = {}, Delivery delivery = Delivery::First);

private:
    friend class CommandChannel;

    void dispenseCommand(const Command &command, Delivery delivery, const CommandChannel *passedOver);
    void addCommandChannel(CommandChannel *channel);
    void removeCommandChannel(CommandChannel *channel);

    std::vector<CommandChannel *> m_channels;
};
