/*
 * Frames a bettor grid with the day it is for. The day is fixed at construction, which is why the
 * title can be a constant property; asking, listing and opening a member's records are left to the
 * grid.
 */
#pragma once

#include "kit/stage/MyBaseView.h"
#include "screens/records/BankerAttendMemberGrid.h"

/// The bettors of a day that the banker picked from the statistics.
class BankerKaiJiangView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(BankerAttendMemberGrid *bettors READ bettors CONSTANT)

public:
    BankerKaiJiangView(Context &context, double day);

    bool staysAlive() const override { return true; }
    QString title() const { return RecordTime::dayTitle(m_day); }
    BankerAttendMemberGrid *bettors() { return &m_bettors; }

private:
    void EFFECT_END() override;

    BankerAttendMemberGrid m_bettors;
    double m_day;
};
