#pragma once

#include <QJsonObject>

struct Core;
struct ImitateJOIN;

/// The trial player's account: its login, its bets and its top-ups.
class ImitatePlaylibrary
{
public:
    ImitatePlaylibrary(Core &core, ImitateJOIN &shared);

    /// The login answer, whose credit is the balance of this moment.
    QJsonObject login();
    /// Books the amount `g` on the zone `a`, or refuses it and offers a top-up.
    QJsonObject bet(double g, int a);

private:
    /// The offer has been accepted.
    void topUp();

    Core &m_core;
    ImitateJOIN &m_shared;
};
