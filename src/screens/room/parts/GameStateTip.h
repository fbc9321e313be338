#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The big words that cross a round screen for a moment.
class GameStateTip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a game view")
    /// Empty while the tip is hidden.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit GameStateTip(Clock &clock);

    /// The latest call decides when the tip hides.
    void show(const QString &text, Milliseconds duration = Milliseconds(2000));
    void close();

    QString text() const { return m_text; }

signals:
    void textChanged();

private:
    Timer m_timer;
    QString m_text;
};
