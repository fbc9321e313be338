#pragma once

#include "core/protocol/ProtocolModule.h"

class RememberedAccount;
class TrialDesk;
struct Session;

/// Module 1: login, registration, password recovery, the marquee, and the pushes that concern the account.
class ServerCommon final : public ProtocolModule
{
public:
    ServerCommon(const Links &links, Session &session, RememberedAccount &rememberedAccount, TrialDesk &trial);

    /// Answered by `LOGIN_SUCCESS` or `LOGIN_FAIL`, to every handler.
    void login(const QString &un, const QString &ps);
    /// Registers a banker, with a security question `q` and its answer `a`, or both empty.
    void regist(const QString &un, const QString &ps, const QString &q, const QString &a);

    // The three steps of password recovery.
    void getQuest(const QString &un);
    void answerQuest(const QString &un, const QString &a);
    void getPassword(const QString &un, const QString &ps);

    /// Feedback `ct` from a sender who can be reached at `ph`.
    void feed_back(const QString &ph, const QString &ct);
    void bankerSendMarquee(const QString &ct = {});
    void getMarquee();
    void ping();

    void dataGet(int code, const Json &reply) override;

private:
    void login_get(const Json &reply);
    void disconnect_get(const Json &push);

    Session &m_session;
    RememberedAccount &m_rememberedAccount;
    TrialDesk &m_trial;
};
