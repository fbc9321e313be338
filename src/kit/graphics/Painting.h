#pragma once

#include <functional>

class QImage;
class QPainter;

/// Paints on an image, and returns when that is done. `draw` runs on another thread, so it must not use fonts.
///
/// Qt's rasteriser hands every fill of more than a few lines to the thread pool and waits for it, unless it runs in the
/// pool already. For art made of many small shapes those hand-overs cost more than the painting; here there is one.
void paintOn(QImage &image, const std::function<void(QPainter &)> &draw);
