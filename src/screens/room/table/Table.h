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

    Q_INVOKABLE void press(int zone);
    /// The finger has come up, slid off or begun to swipe: the press can still become a tap, but no longer a hold.
    Q_INVOKABLE void lift(int zone);
    /// `position` is only handed on to `coinThrown`.
    Q_INVOKABLE void tap(int zone, QPointF position);

signals:
    void betableChanged();
    void oddsChanged();
    void coinThrown(int coinIndex, QPointF position);

private:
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
};
