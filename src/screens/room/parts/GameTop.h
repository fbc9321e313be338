#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

struct Player;

/// What the top bars of both round screens show.
class GameTop : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The round number, in at least four digits.
    Q_PROPERTY(QString inning READ inning NOTIFY changed)
    Q_PROPERTY(QString bankerName READ bankerName NOTIFY changed)
    Q_PROPERTY(QString bankerResult READ bankerResult NOTIFY changed)

public:
    void setInning(double inning);
    void setBankerInfo(const Player *banker);

    QString inning() const;
    QString bankerName() const { return m_bankerName; }
    QString bankerResult() const { return m_bankerResult; }

signals:
    void changed();

private:
    double m_inning = 0;
    QString m_bankerName;
    QString m_bankerResult;
};
