#pragma once

#include <array>

class CommandAssistant;
class Json;
class Notices;
class ProtocolModule;

/// The reply router. Every reply and push enters here, from the socket and from the trial alike.
class GameDataGet
{
public:
    /// In the order of their module numbers.
    using Modules = std::array<ProtocolModule *, 4>;

    GameDataGet(CommandAssistant &bus, Notices &notices, const Modules &modules);

    void serverDataGet(int module, int command, const Json &reply);

private:
    CommandAssistant &m_bus;
    Notices &m_notices;
    Modules m_modules;
};
