#pragma once

#include "core/bus/Command.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class ChannelOwner;
class CommandAssistant;

/// A subscriber's handlers. A handler may close, change or destroy its own channel in the middle of a dispatch.
class CommandChannel
{
public:
    using Handler = std::function<void(const Command &)>;
    enum class Sender { PassedOver, Included };

    /// Closed until `open`.
    explicit CommandChannel(CommandAssistant &bus);
    /// Open at once, and from then on whenever the owner is on screen.
    CommandChannel(CommandAssistant &bus, ChannelOwner &owner);
    ~CommandChannel();
    Q_DISABLE_COPY_MOVE(CommandChannel)

    /// Takes the last place on the bus, unless open already.
    void open();
    void close();
    bool isOpened() const { return m_opened; }

    void addCommand(int code, Handler handler);

    /// Adds a member function that takes the `Command`, or nothing; or one that takes the command's data as `Json`,
    /// and is then not called for a command without data.
    template <typename Receiver, typename Method>
    void addCommand(int code, Receiver *receiver, Method method)
    {
        addCommand(code, [receiver, method]([[maybe_unused]] const Command &command) {
            if constexpr (std::invocable<Method, Receiver *, const Command &>) {
                (receiver->*method)(command);
            } else if constexpr (std::invocable<Method, Receiver *, const Json &>) {
                if (command.data.exists())
                    (receiver->*method)(command.data);
            } else {
                (receiver->*method)();
            }
        });
    }

    /// Removes the first entry for the code.
    void removeCommand(int code);
    void clear();

    /// True when a handler ran.
    bool receiveCommand(const Command &command, Delivery delivery = Delivery::First);
    void dispatchCommand(int code, const Json &data = {}, Delivery delivery = Delivery::First,
                         Sender sender = Sender::PassedOver);

private:
    struct CmdFun
    {
        int code;
        std::shared_ptr<const Handler> callbackFunction;
    };

    CommandAssistant &m_bus;
    /// Shared with the dispatches under way, which find it empty once the channel is gone.
    std::shared_ptr<std::vector<CmdFun>> m_entries = std::make_shared<std::vector<CmdFun>>();
    QObject m_ownerWatch;
    bool m_opened = false;
};
