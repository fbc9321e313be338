#pragma once

#include "platform/Timer.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class ChannelOwner;

/// One line of text that crosses a strip over and over, shown by a `BroadCastMarqueeForm`.
class BroadCastMarquee : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens own their marquees")
    Q_PROPERTY(QString text READ broadCastText NOTIFY textChanged)
    Q_PROPERTY(qreal x READ x NOTIFY moved)
    Q_PROPERTY(QFont font READ font NOTIFY formatChanged)
    Q_PROPERTY(QColor color READ color NOTIFY formatChanged)
    Q_PROPERTY(int height READ height NOTIFY formatChanged)

public:
    /// It stops when the owner leaves the screen, until the next restart.
    BroadCastMarquee(Clock &clock, ChannelOwner &owner);

    // Each of these three restarts the text from the right edge. An empty text stops it.
    void setBroadCastText(const QString &text);
    Q_INVOKABLE void setWidth(qreal width);
    /// "left", in any case, scrolls leftward; anything else rightward.
    void setDirection(const QString &direction);

    /// Turns the text round where it is.
    void setScrollDirection(const QString &direction);
    /// The time between two steps.
    void setBroadCastDeplay(Milliseconds period);
    /// Parks the text beyond the right edge.
    void stopMoveBroadcast();

    Q_INVOKABLE void setFontSize(int size);
    Q_INVOKABLE void setFontFamily(const QString &family);
    Q_INVOKABLE void setColor(const QColor &color);
    void setFontWeight(bool bold);

    QString broadCastText() const { return m_text; }
    qreal width() const { return m_width; }
    qreal x() const { return m_x; }
    QFont font() const { return m_font; }
    QColor color() const { return m_color; }
    int height() const { return m_height; }

signals:
    void textChanged();
    void moved();
    void formatChanged();

private:
    void restart();
    void run();
    void tick();
    void moveTo(qreal x);

    Timer m_timer;
    Milliseconds m_period{50};
    QString m_text;
    QFont m_font;
    QColor m_color = Qt::white;
    qreal m_width = 640;
    qreal m_x = m_width;
    /// The text's width with the gap behind it.
    qreal m_span = 0;
    int m_height = 18;
    bool m_leftward = true;
};
