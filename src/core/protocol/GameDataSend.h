#pragma once

#include "core/util/Json.h"

class ServerData;
class TrialDesk;
struct LoginInfo;

/// The request router: to the socket or to the trial, by the login type.
class GameDataSend
{
public:
    GameDataSend(const LoginInfo &loginInfo, ServerData &serverData, TrialDesk &trial);

    /// A trial has answered by the time this returns; the server answers later.
    void send(int code, const Json &data = {});

private:
    const LoginInfo &m_loginInfo;
    ServerData &m_serverData;
    TrialDesk &m_trial;
};
