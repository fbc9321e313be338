#pragma once

#include "screens/room/table/CoinList.h"
#include "screens/room/table/ZoneBoard.h"

#include <QPointF>

/// The player's table. A tap on a zone bets the chosen coin and a long press cancels the zone's bets; limits,
/// balance and betting time are the server's to check.
class Table : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the player's game view")
    Q_PROPERTY(ZoneBoard *zones READ zones CONSTANT)
    Q_PROPERTY(CoinList *coinList READ coinList CONSTANT)
    Q_PROPERTY(bool betable READ betable NOTIFY betableChanged)
    /// The payout bases under the two panels.
    Q_PROPERTY(QString faceOdds READ faceOdds NOTIFY oddsChanged)
    Q_PROPERTY(QString pairOdds READ pairOdds NOTIFY oddsChanged)
    Q_PROPERTY(bool showsOdds READ showsOdds NOTIFY oddsChanged)

public:
    Table(Context &context, Clock &clock);

    void setBetScope(double min, double max) { m_coinList.setBetScope(min, max); }
    /// The payout bases of a face, a pair and a blast pair.
    void setPeiLv(double sp, double mp, double bp);
    void setBetable(bool betable);
    void setBetPool(const BetPool &pool);
    /// After a refused bet the player has to choose a coin again.
    void betError();
    void clear();

    ZoneBoard *zones() { return &m_zones; }
    CoinList *coinList() { return &m_coinList; }
    bool betable() const { return m_betable; }
    QString faceOdds() const { return m_faceOdds; }
    QString pairOdds() const { return m_pairOdds; }
    bool showsOdds() const { return m_showsOdds; }

    /// A finger comes down on a zone. However it drifts, it stays one press until it comes up, leaves the zone or is
    /// taken away; held long enough, it cancels the zone's bets.
    Q_INVOKABLE void press(int zone);
    /// Whether the finger is over the zone that it pressed. Leaving ends the hold but not the tap: a finger that
    /// comes back and lifts on the zone still bets.
    Q_INVOKABLE void hover(int zone, bool over);
    /// The finger comes up; over its zone that is a tap, which bets the chosen coin. `position` is only handed on
    /// to `coinThrown`.
    Q_INVOKABLE void release(int zone, bool over, QPointF position);
    /// The finger has been taken away, by the scroller for a swipe or by the system: neither tap nor hold.
    Q_INVOKABLE void lose(int zone);

signals:
    void betableChanged();
    void oddsChanged();
    void coinThrown(int coinIndex, QPointF position);

private:
    void lift();
    void dropPress();

    Context &m_context;
    ZoneBoard m_zones;
    CoinList m_coinList;
    Timer m_hold;
    QString m_faceOdds;
    QString m_pairOdds;
    bool m_showsOdds = true;
    bool m_betable = false;
    /// A press has become neither a bet nor a cancellation yet.
    bool m_pressPending = false;
    /// The zone under the finger that pressed it; 0 when no finger is down.
    int m_finger = 0;
};
