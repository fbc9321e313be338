/*
 * Routes each request by the login type, splitting the code only for the server, since the trial
 * takes it whole.
 */
#include "core/protocol/GameDataSend.h"

#include "core/TrialDesk.h"
#include "core/model/Session.h"
#include "core/net/ServerData.h"
#include "core/protocol/Codes.h"

GameDataSend::GameDataSend(const LoginInfo &loginInfo, ServerData &serverData, TrialDesk &trial)
    : m_loginInfo(loginInfo)
    , m_serverData(serverData)
    , m_trial(trial)
{}

void GameDataSend::send(int code, const Json &data)
{
    // The login type is read afresh through the reference, so a change applies from the next
    // request. Code 2003 goes out as module 2, command 3.
    switch (m_loginInfo.loginType) {
    case LoginType::Server:
        m_serverData.sendData(code / codesPerModule, code % codesPerModule, data);
        break;
    case LoginType::BankerTrial:
        m_trial.Gamedata_Imitate(code, data);
        break;
    case LoginType::PlayerTrial:
        m_trial.PlayImitatesend(code, data);
        break;
    }
}
