#pragma once

#include "kit/graphics/PaintedArt.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>

/// One centred line of plain text with a gradient for its ink, for titles and state words. It shrinks to fit its width.
class GildedText : public PaintedArt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY fontChanged)
    /// Colours from top to bottom.
    Q_PROPERTY(QVariantList ink MEMBER m_ink NOTIFY lookChanged)
    /// A halo round the glyphs; when transparent they cast a shadow instead.
    Q_PROPERTY(QColor glow MEMBER m_glow NOTIFY lookChanged)

public:
    explicit GildedText(QQuickItem *parent = nullptr);

signals:
    void textChanged();
    void fontChanged();
    void lookChanged();

private:
    void componentComplete() override;
    void paint(QPainter &painter) override;
    void measure();

    QString m_text;
    QFont m_font;
    /// Around the origin.
    QPainterPath m_glyphs;
    QVariantList m_ink;
    QColor m_glow = Qt::transparent;
};
