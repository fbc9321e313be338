#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The banker's panel that turns up the three dice of a result, in step with the dice box's dings.
class DiceShow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the banker's game view")
    /// Those turned up so far; none while the panel is hidden.
    Q_PROPERTY(QList<int> faces READ faces NOTIFY facesChanged)

public:
    explicit DiceShow(Clock &clock);

    /// Fewer than three faces change nothing.
    void show(const QList<int> &faces);
    void clear();

    QList<int> faces() const { return m_faces; }

signals:
    void facesChanged();

private:
    void reveal(const QList<int> &faces, int count);

    Timer m_timer;
    QList<int> m_faces;
};
