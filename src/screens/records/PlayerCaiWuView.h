/*
 * Fits the shared account statistics to the player by overriding the request for data and the
 * views that open from it.
 */
#pragma once

#include "screens/records/CaiWuView.h"

/// The player's own statistics.
class PlayerCaiWuView final : public AccountCaiWuView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit PlayerCaiWuView(Context &context);

private:
    void getData(int period) override;
    void showRecords(const FinanceStatRow &day) override;
    void showLog() override;
};
