#pragma once

#include "kit/stage/MyBaseView.h"

/// The player's own account (账号), as it stood when the page opened.
class PlayerZhangHaoView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString account MEMBER m_account NOTIFY filled)
    /// The name of the player's banker, which is never given away.
    Q_PROPERTY(QString banker MEMBER m_banker NOTIFY filled)
    Q_PROPERTY(QString usableScore MEMBER m_usableScore NOTIFY filled)
    Q_PROPERTY(QString credit MEMBER m_credit NOTIFY filled)
    Q_PROPERTY(QString score MEMBER m_score NOTIFY filled)
    Q_PROPERTY(QString singleBase MEMBER m_singleBase NOTIFY filled)
    Q_PROPERTY(QString pairBase MEMBER m_pairBase NOTIFY filled)
    Q_PROPERTY(QString blastBase MEMBER m_blastBase NOTIFY filled)

public:
    explicit PlayerZhangHaoView(Context &context);

signals:
    void filled();

private:
    void EFFECT_END() override;

    QString m_account;
    QString m_banker;
    QString m_usableScore;
    QString m_credit;
    QString m_score;
    QString m_singleBase;
    QString m_pairBase;
    QString m_blastBase;
};
