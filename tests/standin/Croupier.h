#pragma once

#include "standin/World.h"

#include <QJsonObject>
#include <QRandomGenerator>

#include <optional>

namespace standin {

class Audience;

/// Runs the rounds of every room and tells those who have joined. It moves only when it is told to.
class Croupier
{
public:
    Croupier(World &world, Audience &audience);

    /// Opening starts a round at once, and stopping calls off the running one and returns its stakes. Neither waits
    /// for the round's end, which would cost every test four more steps.
    void open(Room &room, qint64 now);
    void stop(Room &room, qint64 now);

    void nextPhase(Room &room, qint64 now);
    void setNextDice(const Dice &dice) { m_nextDice = dice; }

    /// Both return the failure code.
    int bet(Account &member, int zone, double amount);
    int cancel(Account &member, int zone);
    /// Has one of the room's extras try a modest bet.
    void betAtRandom(const Room &room);

    void announce(const Room &room, int code, const QJsonObject &body);

private:
    int refusalOf(const Account &member, int zone, double amount);
    void startRound(Room &room, qint64 now);
    void drawAndSettle(Room &room, qint64 now);
    void showPoolToBanker(const Room &room);
    QList<Account *> everyoneOf(const Room &room);

    World &m_world;
    Audience &m_audience;
    QRandomGenerator m_random{1}; // a fixed seed: the same test sees the same dice every time
    std::optional<Dice> m_nextDice;
};

} // namespace standin
