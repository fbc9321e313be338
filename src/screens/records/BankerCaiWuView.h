#pragma once

#include "screens/records/BankerAttendMemberGrid.h"
#include "screens/records/CaiWuView.h"
#include "screens/records/DrawRecordRow.h"

/// The banker's history: today's bettors, the three periods, today's draws, and the way to the handovers.
class BankerCaiWuView final : public CaiWuView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(Body body READ body NOTIFY tabChanged)
    Q_PROPERTY(BankerAttendMemberGrid *bettors READ bettors CONSTANT)
    /// Of `DrawRecordRow`.
    Q_PROPERTY(RowModel *draws READ draws CONSTANT)

public:
    enum Body { Nothing, Bettors, Days, Draws };
    Q_ENUM(Body)

    explicit BankerCaiWuView(Context &context);

    int selectedIndex() const override { return m_type == NoTab ? BettorsTab : m_type; }
    Body body() const;
    BankerAttendMemberGrid *bettors() { return &m_bettors; }
    RowModel *draws() { return &m_draws; }

private:
    /// The tabs in between are numbered as their `Period`s are.
    enum Tab { NoTab = -1, BettorsTab, DrawsTab = 4, HandoversTab };

    void initialize() override;
    void EFFECT_END() override;
    void chooseTab(int index) override;
    void showRecords(const FinanceStatRow &day) override;
    void FINANCE_STAT(const Json &reply);
    void RESULT_DETAIL(const Json &reply);

    BankerAttendMemberGrid m_bettors;
    Rows<DrawRecordRow> m_draws;
    /// The tab shown.
    int m_type = NoTab;
    /// The period last asked for.
    int m_k = Period::ThisWeek;
    /// Today, as the server's statistics name it. Until they do it is not-a-number, which is sent as null.
    double m_serverTime = qQNaN();
    bool m_bettorsAdded = false;
    bool m_drawsAdded = false;
};
