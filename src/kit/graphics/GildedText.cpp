/*
 * Turns a line of text into a glyph path centred on the origin, then paints that path with a glow
 * or shadow below a gradient. Text and font changes measure again, while colour changes only
 * repaint. The path is built in measure because paint runs on another thread, where fonts must not
 * be used.
 */
#include "kit/graphics/GildedText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

struct GlowStroke
{
    qreal width;
    float opacity;
};

// Drawn from the widest to the narrowest, so the strokes add up and the halo grows denser toward
// the glyphs.
constexpr std::array glowStrokes{GlowStroke{12, 0.14F}, GlowStroke{8, 0.22F}, GlowStroke{4, 0.5F}};
// Half of the widest glow stroke, 12 / 2, which is how far the halo reaches beyond an outline.
constexpr qreal margin = 6;
constexpr QColor shadowColor(0, 0, 0, 115);
/// The middle of an ideograph above its baseline, as a share of the font size.
constexpr qreal ideographMiddle = 0.38;

} // namespace

GildedText::GildedText(QQuickItem *parent)
    : PaintedArt(parent)
{
    connect(this, &GildedText::textChanged, this, &GildedText::measure);
    connect(this, &GildedText::fontChanged, this, &GildedText::measure);
    connect(this, &GildedText::lookChanged, this, &QQuickItem::update);
}

void GildedText::componentComplete()
{
    PaintedArt::componentComplete();
    measure();
}

void GildedText::measure()
{
    // Not before the font is whole: measuring with each half-set one would load fonts that nothing uses.
    if (!isComponentComplete())
        return;
    setImplicitSize(std::ceil(QFontMetricsF(m_font).horizontalAdvance(m_text) + 2 * margin),
                    m_font.pixelSize() + 3 * margin);
    m_glyphs.clear();
    // With the default odd-even rule, overlapping contours within a glyph would leave holes.
    m_glyphs.setFillRule(Qt::WindingFill);
    // The advance includes the spacing after the last letter, so half of it is given back. An
    // advance of 100 with a spacing of 4 starts at (4 - 112) / 2 + 6 = -48, and the visible 96
    // units end at 48.
    m_glyphs.addText((m_font.letterSpacing() - implicitWidth()) / 2 + margin, m_font.pixelSize() * ideographMiddle,
                     m_font, m_text);
    update();
}

void GildedText::paint(QPainter &painter)
{
    const qreal size = m_font.pixelSize();
    const qreal shrink = std::min(1.0, width() / implicitWidth());
    painter.translate(boundingRect().center());
    painter.scale(shrink, shrink);

    if (m_glow.alpha() == 0) {
        painter.fillPath(m_glyphs.translated(0, 2), shadowColor);
    } else {
        for (const GlowStroke &stroke : glowStrokes) {
            QColor color = m_glow;
            color.setAlphaF(stroke.opacity);
            painter.strokePath(m_glyphs, QPen(color, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    }
    painter.fillPath(m_glyphs, verticalGradient(QRectF(0, -size / 2, 1, size), m_ink));
}
