/*
 * Supplies what AccountCaiWuView leaves open: the request for a period, and the pages behind a day
 * and the log. Id and name are copied from the member, so the view does not depend on that object
 * later.
 */
#pragma once

#include "screens/records/CaiWuView.h"

/// A member's statistics, as the banker sees them.
class BankerLookPlayerCaiWuView final : public AccountCaiWuView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    BankerLookPlayerCaiWuView(Context &context, const Player &member);

    QString name() const { return m_name; }

private:
    void getData(int period) override;
    void showRecords(const FinanceStatRow &day) override;
    void showLog() override;

    int m_id;
    QString m_name;
};
