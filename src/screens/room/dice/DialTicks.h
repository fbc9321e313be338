#pragma once

#include "kit/graphics/PaintedArt.h"

#include <QColor>

/// The ticks that are still lit, laid over the spent ones of the dial's picture and given the same size.
class DialTicks : public PaintedArt
{
    Q_OBJECT
    QML_ELEMENT
    /// The share of the ticks that is lit.
    Q_PROPERTY(double remaining READ remaining WRITE setRemaining NOTIFY remainingChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(QColor lastColor MEMBER m_lastColor NOTIFY lookChanged)
    /// The degrees from the top to either end of the scale.
    Q_PROPERTY(double sweep READ sweep CONSTANT)

public:
    explicit DialTicks(QQuickItem *parent = nullptr);

    double remaining() const { return m_remaining; }
    void setRemaining(double remaining);
    static double sweep() { return 140; }

signals:
    void remainingChanged();
    void lookChanged();

private:
    void paint(QPainter &painter) override;
    int litTicks() const;

    double m_remaining = 0;
    QColor m_color;
    QColor m_lastColor;
};
