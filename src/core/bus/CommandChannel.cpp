/*
 * Keeps a subscriber's handlers in the order they were added and runs those whose code matches a
 * command. Opening and closing only enter the channel on the bus or take it off; the handlers stay
 * until they are removed or cleared. Sending goes through the same bus, which then calls back into
 * the receiving channels.
 */
#include "core/bus/CommandChannel.h"

#include "core/bus/ChannelOwner.h"
#include "core/bus/CommandAssistant.h"

#include <algorithm>
#include <utility>

CommandChannel::CommandChannel(CommandAssistant &bus)
    : m_bus(bus)
{}

CommandChannel::CommandChannel(CommandAssistant &bus, ChannelOwner &owner)
    : m_bus(bus)
{
    // The watch object is the connections' context, so they end with the channel even when the
    // owner lives on.
    QObject::connect(&owner, &ChannelOwner::addedToScreen, &m_ownerWatch, [this] { open(); });
    QObject::connect(&owner, &ChannelOwner::removedFromScreen, &m_ownerWatch, [this] { close(); });
    open();
}

CommandChannel::~CommandChannel()
{
    close();
    clear();
}

void CommandChannel::open()
{
    if (!std::exchange(m_opened, true))
        m_bus.addCommandChannel(this);
}

void CommandChannel::close()
{
    if (std::exchange(m_opened, false))
        m_bus.removeCommandChannel(this);
}

void CommandChannel::addCommand(int code, Handler handler)
{
    // A second handler for a code is kept: it runs under `Delivery::All`, or once the earlier one
    // is removed.
    m_entries->push_back({code, std::make_shared<const Handler>(std::move(handler))});
}

void CommandChannel::removeCommand(int code)
{
    if (const auto entry = std::ranges::find(*m_entries, code, &CmdFun::code); entry != m_entries->end())
        m_entries->erase(entry);
}

void CommandChannel::clear()
{
    m_entries->clear();
}

bool CommandChannel::receiveCommand(const Command &command, Delivery delivery)
{
    // After the first handler `this` may be gone, and so may the entry that is running: both are held here.
    const auto entries = m_entries;
    bool handled = false;
    // The size is read anew on each pass, because a handler may add or clear entries.
    for (size_t i = 0; i < entries->size(); ++i) { // NOLINT(modernize-loop-convert)
        if ((*entries)[i].code != command.code)
            continue;
        const auto handler = (*entries)[i].callbackFunction;
        (*handler)(command);
        handled = true;
        if (delivery == Delivery::First)
            break;
    }
    return handled;
}

void CommandChannel::dispatchCommand(int code, const Json &data, Delivery delivery, Sender sender)
{
    m_bus.dispenseCommand({code, data}, delivery, sender == Sender::Included ? nullptr : this);
}
