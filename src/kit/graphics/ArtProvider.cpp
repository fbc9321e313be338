/*
 * Renders SVG resources to images, either when the QML engine asks for one or earlier on the
 * thread pool. A picture drawn ahead waits as a shared future under a key made of id and size. A
 * request with the same key takes it out, waiting for the drawing if need be, and any other
 * request renders on the spot. The mutex guards the map of futures and is not held while a picture
 * is drawn.
 */
#include "kit/graphics/ArtProvider.h"

#include "kit/graphics/Painting.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

#include <span>

using namespace Qt::StringLiterals;

namespace {

/// Each channel becomes a quarter of the sum of the three, which also dims.
void turnGrey(QImage &image)
{
    // Reads the pixels as 32-bit values, so the image must have a 32-bit format. A pixel of 200,
    // 100, 60 becomes 360 / 4 = 90, and as the result is at most three quarters of the alpha,
    // premultiplied pixels stay valid.
    const std::span pixels(reinterpret_cast<QRgb *>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
    for (QRgb &pixel : pixels) {
        const int grey = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 4;
        pixel = qRgba(grey, grey, grey, qAlpha(pixel));
    }
}

void tint(QImage &image, const QColor &color)
{
    QPainter painter(&image);
    // SourceIn multiplies the new colour by the alpha already there, so the shape stays while its
    // own colours go.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
}

QString aheadKey(const QString &id, QSize size)
{
    return u"%1@%2x%3"_s.arg(id).arg(size.width()).arg(size.height());
}

} // namespace

ArtProvider::ArtProvider()
    : QQuickImageProvider(Image)
{}

QImage ArtProvider::render(const QString &name, QSize size)
{
    QSvgRenderer renderer(u":/art/%1.svg"_s.arg(name));
    if (!renderer.isValid())
        return {};

    // Backdrops have no alpha, which lets the renderer copy them in place of blending.
    const bool opaque = name.startsWith(u"backdrop/");
    QImage image(size.isEmpty() ? renderer.defaultSize() : size,
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::black : Qt::transparent);
    paintOn(image, [&renderer](QPainter &painter) { renderer.render(&painter); });
    return image;
}

void ArtProvider::drawAhead(const QString &name, QSize size)
{
    // A packaged task can only be moved, but the pool's function wrapper needs something copyable,
    // hence the shared pointer.
    auto drawing = std::make_shared<std::packaged_task<QImage()>>([name, size] { return render(name, size); });
    {
        const QMutexLocker locker(&m_mutex);
        // Stored before the task starts, so a request that comes while the drawing is still queued
        // or running finds it and waits.
        m_drawnAhead.insert(aheadKey(name, size), drawing->get_future().share());
    }
    QThreadPool::globalInstance()->start([drawing] { (*drawing)(); });
}

void ArtProvider::endDrawingAhead()
{
    const QMutexLocker locker(&m_mutex);
    for (const QString &key : m_drawnAhead.keys())
        qWarning("The picture %s was drawn ahead, but no form asked for it", qPrintable(key));
    // Dropping a future does not stop its task; a drawing still under way finishes unseen.
    m_drawnAhead.clear();
}

std::shared_future<QImage> ArtProvider::takeDrawnAhead(const QString &id, QSize size)
{
    const QMutexLocker locker(&m_mutex);
    // Taking removes the entry, so what is left at endDrawingAhead was not asked for. An unknown
    // key gives a default future, whose valid() is false.
    return m_drawnAhead.take(aheadKey(id, size));
}

QImage ArtProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (const std::shared_future<QImage> drawing = takeDrawnAhead(id, requestedSize); drawing.valid()) {
        if (size)
            *size = drawing.get().size();
        return drawing.get();
    }

    QImage image = render(id.section(u'?', 0, 0), requestedSize);
    if (const QString treatment = id.section(u'?', 1); treatment == u"grey")
        turnGrey(image);
    else if (!treatment.isEmpty() && !image.isNull())
        tint(image, QColor(u'#' + treatment));
    if (size)
        *size = image.size();
    return image;
}
