#include "core/bus/CommandAssistant.h"

#include "core/bus/CommandChannel.h"

void CommandAssistant::dispatchCommand(int code, const Json &data, Delivery delivery)
{
    dispenseCommand({code, data}, delivery, nullptr);
}

void CommandAssistant::dispenseCommand(const Command &command, Delivery delivery, const CommandChannel *passedOver)
{
    // By position over the live list: handlers open and close channels while the walk goes on.
    for (size_t i = 0; i < m_channels.size(); ++i) { // NOLINT(modernize-loop-convert)
        CommandChannel *channel = m_channels[i];
        if (channel != passedOver && channel->receiveCommand(command, delivery) && delivery == Delivery::First)
            return;
    }
}

void CommandAssistant::addCommandChannel(CommandChannel *channel)
{
    m_channels.push_back(channel);
}

void CommandAssistant::removeCommandChannel(CommandChannel *channel)
{
    std::erase(m_channels, channel);
}
