#pragma once

#include <QImage>

class QQuickItem;

namespace BitmapDataUtil {

/// A snapshot of the item alone, over the fill colour; null without an item. It costs a frame of the item's window.
/// An item that is empty, or in no window that shows, gives just the fill.
QImage cameraBitmapData(QQuickItem *target, bool transparent = true, QRgb fillColor = 0, qreal scaleX = 1,
                        qreal scaleY = 1);

/// The bytes of a "PNG" or "JPEG" file; none for a null picture or any other format. The quality is JPEG's.
QByteArray bitmapDataToByteArray(const QImage &picture, const QByteArray &format = "PNG", int quality = 100);

/// Rewinds the buffer and decodes nothing: that is `ImageUtil`'s job.
QImage byteArrayToBitmapData(QIODevice *bytes);

} // namespace BitmapDataUtil
