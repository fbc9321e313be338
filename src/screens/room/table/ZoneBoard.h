#pragma once

#include "kit/controls/RowModel.h"
#include "platform/Timer.h"

class BetPool;

/// One of the 21 zones on a table.
struct Zone
{
    Q_GADGET
    Q_PROPERTY(int code MEMBER code)
    Q_PROPERTY(QString name READ name)
    /// Its one or two faces, in the order of its name.
    Q_PROPERTY(QList<int> faces READ faces)
    /// The object names of its amount on the player's table and on the banker's.
    Q_PROPERTY(QString stakeLabel MEMBER stakeLabel)
    Q_PROPERTY(QString poolLabel MEMBER poolLabel)
    /// What lies on it; empty for nothing.
    Q_PROPERTY(QString amount MEMBER amount)
    /// It has won, or a finger is on it.
    Q_PROPERTY(bool lit MEMBER lit)

public:
    QString name() const;
    QList<int> faces() const;

    int code = 0;
    QString stakeLabel;
    QString poolLabel;
    QString amount;
    bool lit = false;
};

/// The zones of either table, in the order in which they lie, with their amounts and their lights.
class ZoneBoard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a table")
    /// Three to a row.
    Q_PROPERTY(RowModel *faceZones READ faceZones CONSTANT)
    /// Five to a row.
    Q_PROPERTY(RowModel *pairZones READ pairZones CONSTANT)
    /// False in the dark beat of the blink.
    Q_PROPERTY(bool showsLights READ showsLights NOTIFY showsLightsChanged)

public:
    explicit ZoneBoard(Clock &clock);

    /// A face wins when it shows on any die, a pair when both of its faces show.
    static bool wins(int zone, const QList<int> &dice);

    void showAmounts(const BetPool &pool, QString (*format)(double));
    void setLit(int zone, bool lit);
    /// Lights the winners with a blink; they stay lit until `hideBetZone`.
    void showWinZone(const QList<int> &dice);
    /// Puts every light out.
    void hideBetZone();

    RowModel *faceZones() { return &m_faceZones; }
    RowModel *pairZones() { return &m_pairZones; }
    bool showsLights() const { return m_showsLights; }

signals:
    void showsLightsChanged();

private:
    void change(const std::function<void(Zone &)> &edit);
    void showLights(bool shown);

    Rows<Zone> m_faceZones;
    Rows<Zone> m_pairZones;
    Timer m_blink;
    bool m_showsLights = true;
};
