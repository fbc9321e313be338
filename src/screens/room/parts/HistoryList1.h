#pragma once

#include "kit/controls/RowModel.h"
#include "platform/Timer.h"

class Json;
struct GameNode;

/// One round of the history strip.
struct HistoryRound
{
    Q_GADGET
    Q_PROPERTY(QString inning MEMBER inning)
    /// Three faces, or none for a round whose dice are not known.
    Q_PROPERTY(QList<int> faces MEMBER faces)

public:
    QString inning;
    QList<int> faces;
};

/// The strip of the room's last rounds, oldest on the left. It follows the newest unless the user has scrolled away.
class HistoryList1 : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the player's game view")
    Q_PROPERTY(RowModel *rounds READ rounds CONSTANT)
    /// Whether the strip spans the screen.
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged)

public:
    static constexpr int capacity = 50;

    explicit HistoryList1(Clock &clock);

    /// Rows {n, rs}, newest first. Anything but a list changes nothing.
    void setRecordList(const Json &records);
    /// A round that is the last one already is not listed twice.
    void pushGameNode(const GameNode &round);
    void clear() { m_rounds.set({}); }

    RowModel *rounds() { return &m_rounds; }
    bool expanded() const { return m_expanded; }

    Q_INVOKABLE void toggleExpanded();
    /// The form tells how far its scroller stands from the newest round.
    Q_INVOKABLE void setDistanceFromEnd(qreal distance) { m_distanceFromEnd = distance; }

signals:
    void expandedChanged();
    /// Asks the form to stand this far from the newest round.
    void scrollRequested(qreal distanceFromEnd);

private:
    Rows<HistoryRound> m_rounds;
    Timer m_follow;
    qreal m_distanceFromEnd = 0;
    bool m_expanded = false;
};
