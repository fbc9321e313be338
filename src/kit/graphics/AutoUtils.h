#pragma once

#include <QSize>

namespace AutoUtils {

inline constexpr QSize designSize{640, 960};

struct Fit
{
    /// In design units.
    QSize size = designSize;
    qreal scaleX = 1;
    qreal scaleY = 1;
};

/// Fits the design to a window: taller up to 640 x 1136 or wider up to 720 x 960 under one scale, stretched beyond.
Fit phoneView(QSize window);

} // namespace AutoUtils
