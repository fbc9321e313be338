/*
 * Chooses a design area and its scales from the window's aspect. Beyond either limit the limiting
 * size is stretched with separate scales; between them one scale serves both axes and the area
 * grows in one direction. An empty window gets the plain design size at scale 1.
 */
#include "kit/graphics/AutoUtils.h"

AutoUtils::Fit AutoUtils::phoneView(QSize window)
{
    constexpr QSize tallest{640, 1136};
    constexpr QSize widest{720, 960};

    if (window.isEmpty())
        return {};

    // Aspects are compared by cross-multiplying, which is exact.
    const qint64 w = window.width();
    const qint64 h = window.height();
    const auto stretchedTo = [&](QSize size) {
        return Fit{size, qreal(window.width()) / size.width(), qreal(window.height()) / size.height()};
    };
    if (w * tallest.height() < h * tallest.width())
        return stretchedTo(tallest);
    if (w * widest.height() > h * widest.width())
        return stretchedTo(widest);

    if (w * designSize.height() <= h * designSize.width()) {
        const qreal scale = qreal(w) / designSize.width();
        // A window of 1280 x 2000 has scale 2 and a height of 2000 * 640 / 1280 = 1000 design
        // units.
        return {QSize(designSize.width(), static_cast<int>(h * designSize.width() / w)), scale, scale};
    }
    const qreal scale = qreal(h) / designSize.height();
    return {QSize(static_cast<int>(w * designSize.height() / h), designSize.height()), scale, scale};
}
