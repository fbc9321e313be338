/*
 * Turns rounds into cells, oldest first and cut to the capacity, and asks the view to scroll. A
 * user near the end is kept there, while a push leaves one who has scrolled back alone.
 */
#include "screens/room/parts/HistoryList1.h"

#include "core/model/GameNode.h"
#include "core/util/NumberUtil.h"

#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr qreal cellWidth = 52;
/// Nearer to the end than this, the user is taken to be watching the newest round.
constexpr qreal followingRange = 100;
constexpr Milliseconds followDelay = 100ms;

HistoryRound cellOf(const GameNode &round)
{
    const QList<int> dice = round.diceResult.dices.value_or(QList<int>());
    return {std::isnan(round.inning) ? QString() : NumberUtil::decimalText(round.inning),
            dice.size() >= 3 ? dice.first(3) : QList<int>()};
}

} // namespace

HistoryList1::HistoryList1(Clock &clock)
    : m_follow(clock)
{}

void HistoryList1::setRecordList(const Json &records)
{
    if (!records.isArray())
        return;
    QList<HistoryRound> cells;
    for (const Json &record : records.items().mid(0, capacity)) {
        GameNode round;
        round.setRecord(record);
        // Prepending reverses the records, so the first one ends up last, as the newest.
        cells.prepend(cellOf(round));
    }
    // At once: a new list starts at its oldest round, which would flash by.
    const qreal distance = m_distanceFromEnd <= followingRange ? 0 : m_distanceFromEnd;
    m_rounds.set(std::move(cells));
    emit scrollRequested(distance);
}

void HistoryList1::pushGameNode(const GameNode &round)
{
    const HistoryRound cell = cellOf(round);
    // A round with the newest cell's inning counts as a repeat; two without a number match as
    // well, since both texts are empty.
    if (const HistoryRound *last = m_rounds.at(m_rounds.count() - 1); last && last->inning == cell.inning)
        return;

    const bool full = m_rounds.count() == capacity;
    // A full list drops a cell for the new one and keeps its length. Otherwise the end moves 52
    // away, so a distance of 48 still follows and 49 does not.
    const bool follows = m_distanceFromEnd + (full ? 0 : cellWidth) <= followingRange;
    m_rounds.append(cell);
    if (full)
        m_rounds.remove(0);
    if (follows)
        m_follow.start(followDelay, [this] { emit scrollRequested(0); });
}

void HistoryList1::toggleExpanded()
{
    m_expanded = !m_expanded;
    emit expandedChanged();
}
