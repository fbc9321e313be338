#pragma once

#include "kit/stage/MyBaseView.h"
#include "screens/records/RecordRows.h"

/// Statistics under a tab bar: the days of a period, and their total.
class CaiWuView : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    /// Of `FinanceStatRow`.
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(Tally total READ total NOTIFY totalChanged)
    /// The name of the period that the rows are of.
    Q_PROPERTY(QString totalCaption READ totalCaption NOTIFY totalChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY tabChanged)

public:
    bool staysAlive() const final { return true; }
    RowModel *rows() { return &m_rows; }
    Tally total() const { return Tally::sum(days()); }
    QString totalCaption() const { return m_totalCaption; }
    virtual int selectedIndex() const = 0;

    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void openDay(int row);

signals:
    void totalChanged();
    void tabChanged();

protected:
    using MyBaseView::MyBaseView;

    virtual void chooseTab(int index) = 0;
    virtual void showRecords(const FinanceStatRow &day) = 0;

    /// False for a reply without a list, which changes nothing.
    bool showDays(const Json &reply, int period);
    const QList<FinanceStatRow> &days() const { return m_rows.all(); }

private:
    Rows<FinanceStatRow> m_rows;
    QString m_totalCaption;
};

/// One player's statistics: a tab for each period, and a last one that opens the give and take log.
class AccountCaiWuView : public CaiWuView
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    int selectedIndex() const final { return m_type - Period::ThisWeek; }

protected:
    /// `replyCode` is that of the answers to `getData`.
    AccountCaiWuView(Context &context, int replyCode);

    virtual void getData(int period) = 0;
    virtual void showLog() = 0;

private:
    void EFFECT_END() final;
    void chooseTab(int index) final;

    int m_replyCode;
    /// The period shown.
    int m_type = Period::ThisWeek;
};
