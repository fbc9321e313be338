#pragma once

#include "standin/StandIn.h"
#include "support/Client.h"

/// The client on real loopback sockets against the stand-in server. Each verb of the screen waits until the wire is
/// quiet; after a verb of the server, call `screen().settle()`.
class StandInClient : public Client
{
protected:
    StandInClient();
    ~StandInClient() override;

    void openLoginForm() override;
    /// From the start until the account's room has been joined, with the requests so far taken.
    void logIn(const QString &account);

    /// The server's requests since the last take, in the form that ScriptedServer gives them.
    ScriptedServer::Requests takeRequests();
    std::vector<int> takeCodes();

    standin::StandIn server{[this] { return clock.wallTime(); }};

private:
    struct Network;

    Platform platform() override;
    bool isNetworkBusy() override;

    std::unique_ptr<Network> m_network;
};
