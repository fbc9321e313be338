#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

struct Player;

/// The player's panel. It shows the account as it was when last told, so that a result is not given away early.
class PlayerInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString usableScore READ usableScore NOTIFY changed)
    Q_PROPERTY(QString todaysResult READ todaysResult NOTIFY changed)
    Q_PROPERTY(QString stake READ stake NOTIFY changed)

public:
    /// None clears the panel.
    void setPlayerInfo(const Player *player);
    void setBet(double total, const Player &player);
    /// Adds the trial's top-up to the score that shows, whatever result is still to be revealed.
    void topUp(double amount);
    void clear();

    QString name() const { return m_name; }
    QString usableScore() const;
    QString todaysResult() const { return m_todaysResult; }
    QString stake() const { return m_stake; }

signals:
    void changed();

private:
    QString m_name;
    std::optional<double> m_usableScore;
    QString m_todaysResult;
    QString m_stake;
};
