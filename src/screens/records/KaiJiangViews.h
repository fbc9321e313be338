#pragma once

#include "kit/stage/MyBaseView.h"
#include "screens/records/DrawRecordRow.h"

/// How many of the account's own rounds of a day are asked for. There is no second page.
inline constexpr int ownDrawsPageSize = 499;

/// One account's rounds of one day.
class KaiJiangView : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    /// Of `DrawRecordRow`.
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    /// That of the row which opened the view, shown once a reply has brought rounds. The rounds may be only the day's
    /// first page, and so are not summed.
    Q_PROPERTY(QString totalResult READ totalResult NOTIFY totalChanged)
    Q_PROPERTY(double totalSign READ totalSign CONSTANT)

public:
    bool staysAlive() const final { return true; }
    RowModel *rows() { return &m_rows; }
    virtual QString title() const { return RecordTime::dayTitle(m_day); }
    QString totalResult() const { return m_totalShown ? m_total.result() : QString(); }
    double totalSign() const { return m_total.sign(); }

signals:
    void totalChanged();

protected:
    KaiJiangView(Context &context, double day, const Tally &total);

    /// Lists the replies of that code from now on.
    void commandInit(int code, DrawRecordRow::Style style);
    double day() const { return m_day; }
    const DrawRecordRow *roundAt(int row) const { return m_rows.at(row); }

private:
    Rows<DrawRecordRow> m_rows;
    double m_day;
    Tally m_total;
    bool m_totalShown = false;
};

/// The player's own.
class PlayerKaiJiangView final : public KaiJiangView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    PlayerKaiJiangView(Context &context, const FinanceStatRow &day);

private:
    void EFFECT_END() override;
};

/// A member's, as the banker sees them. Without a day it stays untitled and empty.
class BankerLookPlayerKaiJiangView final : public KaiJiangView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    BankerLookPlayerKaiJiangView(Context &context, BettorRow member, double day);

    QString title() const override;
    QString name() const { return m_member.name; }

    Q_INVOKABLE void openBetDetails(int row);

private:
    void EFFECT_END() override;
    bool hasDay() const;

    BettorRow m_member;
};
