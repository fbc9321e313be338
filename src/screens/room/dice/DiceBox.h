#pragma once

#include "screens/room/dice/DiceRoll.h"
#include "screens/room/dice/ShiZhong.h"

#include <QList>

/// The animated corner piece of both round screens: a countdown while bets are taken, then the cup and the roll, then
/// the three faces one by one. It decides nothing about the game, and takes any value that a server may send.
class DiceBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a round screen")
    Q_PROPERTY(ShiZhong *shiZhong READ shiZhong CONSTANT)
    Q_PROPERTY(DiceRoll *roll READ roll CONSTANT)
    /// The last result as it was at the last `clear`, which shows while the clock is idle.
    Q_PROPERTY(QList<int> restingFaces READ restingFaces NOTIFY restingFacesChanged)
    /// The faces of this roll that have been announced so far.
    Q_PROPERTY(QList<int> resultFaces READ resultFaces NOTIFY resultFacesChanged)

public:
    explicit DiceBox(Clock &clock);

    /// Left, middle, right. A number that is no face shows as the fish.
    void setDiceArr(const QList<int> &faces);
    /// The numbers that choose each die's roll clip.
    void setDongHuaArr(const QList<int> &rollNumbers) { m_donghua = rollNumbers; }
    void setBetTime(int seconds);

    void startCount(int millisecondsLeft);
    void TimeCountStop();
    void playDice();
    void clear();
    /// Freezes every clip and timer.
    void stopAll();

    ShiZhong *shiZhong() { return &m_shiZhong; }
    DiceRoll *roll() { return &m_roll; }
    QList<int> restingFaces() const { return m_restingFaces; }
    QList<int> resultFaces() const { return m_resultFaces; }

signals:
    void timeCountOver();
    /// The dice have lain still for a second; the first face follows at once.
    void diceEndedResult();
    /// With each of the three faces.
    void playDing();
    void restingFacesChanged();
    void resultFacesChanged();

private:
    bool hasResult() const { return m_touZiMian.size() >= DiceRoll::diceCount; }
    void announce(int die);
    void showResult(const QList<int> &faces);
    void dropRoll();

    ShiZhong m_shiZhong;
    DiceRoll m_roll;
    Timer m_faceStep;
    /// The faces of the current result.
    QList<int> m_touZiMian;
    /// Its roll numbers.
    QList<int> m_donghua{452, 153, 153};
    QList<int> m_restingFaces;
    QList<int> m_resultFaces;
};
