#pragma once

#include "kit/stage/MyBaseView.h"

/// The banker's own account (账号), with the members' results as they count for the banker.
class BankerZhangHaoView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString account MEMBER m_account NOTIFY filled)
    Q_PROPERTY(QString memberCount MEMBER m_memberCount NOTIFY filled)
    /// From the members in loss.
    Q_PROPERTY(QString won MEMBER m_won NOTIFY filled)
    /// To the members in profit.
    Q_PROPERTY(QString lost MEMBER m_lost NOTIFY filled)
    Q_PROPERTY(QString total MEMBER m_total NOTIFY filled)
    /// What is still free, and the whole.
    Q_PROPERTY(QString credit MEMBER m_credit NOTIFY filled)

public:
    explicit BankerZhangHaoView(Context &context);

signals:
    void filled();

private:
    void EFFECT_END() override;
    void WIN_OR_LOST_STAT(const Json &reply);

    QString m_account;
    QString m_memberCount;
    QString m_won;
    QString m_lost;
    QString m_total;
    QString m_credit;
};
