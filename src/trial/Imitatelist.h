#pragma once

#include <QJsonArray>
#include <QJsonObject>

class Random;

/// The record keeper: the history, the draw records and today's totals.
class Imitatelist
{
public:
    /// How many made-up rounds precede an engine's first.
    static constexpr int ten_recerdcontrol = 10;

    struct DayTotals
    {
        double ten_imitatezou = 0; ///< the total stake
        double ten_imitatewin = 0; ///< the total result
        int jushu = 0;             ///< the number of rounds
    };

    /// Makes up rounds from earlier today, and starts today's totals from them.
    void ten_record(Random &random, qint64 now);
    /// Enters a played round into the history and today's totals.
    void addRound(int n, const QJsonArray &rs, double stake, double result);
    /// Keeps a draw record for the next listing.
    void addRow(const QJsonObject &row) { m_arr.append(row); }

    /// The answer that lists every draw record.
    QJsonObject imitatedate();
    /// The dice of all rounds, newest first.
    QJsonArray history() const;
    const DayTotals &today() const { return m_today; }

private:
    QJsonArray m_ten_recerdarr;  ///< number and dice of the made-up rounds
    QJsonArray m_RecordArr;      ///< number and dice of the played rounds
    QJsonArray m_ten_recerddata; ///< the draw records
    QList<QJsonObject> m_arr;    ///< draw records not yet listed
    DayTotals m_today;
};
