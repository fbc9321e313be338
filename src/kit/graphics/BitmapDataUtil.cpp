#include "kit/graphics/BitmapDataUtil.h"

#include <QBuffer>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QtMath>

QImage BitmapDataUtil::cameraBitmapData(QQuickItem *target, bool transparent, QRgb fillColor, qreal scaleX,
                                        qreal scaleY)
{
    if (!target)
        return {};

    const bool empty = target->size().isEmpty();
    const QSizeF bounds = empty ? QSizeF(1, 1) : target->size();
    QImage picture(qCeil(bounds.width() * scaleX), qCeil(bounds.height() * scaleY),
                   transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    picture.fill(transparent ? QColor::fromRgba(fillColor) : QColor(fillColor));
    if (empty || picture.isNull() || !target->window() || !target->window()->isVisible())
        return picture;

    if (const auto grab = target->grabToImage(picture.size())) {
        // The grab is made with the window's next frame, which this draws at once.
        target->window()->grabWindow();
        QImage drawn = grab->image();
        // Qt 6.4's software renderer calls its grabs opaque, though their pixels do carry alpha.
        if (drawn.format() == QImage::Format_RGB32)
            drawn.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter(&picture).drawImage(picture.rect(), drawn);
    }
    return picture;
}

QByteArray BitmapDataUtil::bitmapDataToByteArray(const QImage &picture, const QByteArray &format, int quality)
{
    QBuffer file;
    // Qt would take a quality of 100 as "do not compress" for PNG.
    if (format == "PNG" || format == "JPEG")
        picture.save(&file, format.constData(), format == "JPEG" ? quality : -1);
    return file.data();
}

QImage BitmapDataUtil::byteArrayToBitmapData(QIODevice *bytes)
{
    if (bytes)
        bytes->reset();
    return {};
}
