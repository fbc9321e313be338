#pragma once

#include "screens/records/RecordRows.h"

class CommandChannel;
class ViewNavigator;
struct Core;

/// The members who bet on one day, and their total. A view hosts it.
class BankerAttendMemberGrid final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Its view owns it")
    /// Of `BettorRow`.
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    /// Includes the members without stakes, who are not listed. A reply without bettors keeps it.
    Q_PROPERTY(Tally total READ total NOTIFY totalChanged)

public:
    BankerAttendMemberGrid(Core &core, ViewNavigator &navigator);

    RowModel *rows() { return &m_rows; }
    Tally total() const { return m_total; }

    /// Takes its replies from the host's channel from now on.
    void commandInit(CommandChannel &channel);
    /// A trial has no bettors to ask for.
    void getData(double day);
    /// Opens the records of that row's member, for the day last asked for.
    Q_INVOKABLE void openBettor(int row);

signals:
    void totalChanged();

private:
    void PLAYER_BET_STAT(const Json &reply);

    Core &m_core;
    ViewNavigator &m_navigator;
    Rows<BettorRow> m_rows;
    Tally m_total;
    double m_day = 0;
};
