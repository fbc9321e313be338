/*
 * Sorts a source by its type: names, pictures and items are answered through the return value,
 * while an address or bytes return null and answer through the callback. A download passes its
 * body on to the same decoding step as plain bytes. Until its answer arrives, each load keeps its
 * call and callback in a list entry.
 */
#include "kit/graphics/ImageUtil.h"

#include "kit/graphics/ArtProvider.h"
#include "kit/graphics/BitmapDataUtil.h"

using namespace std::chrono_literals;

ImageUtil::ImageUtil(HttpClient &http, Clock &clock)
    : m_http(http)
    , m_clock(clock)
{}

QImage ImageUtil::getBitmap(const Source &source, const Callback &callback)
{
    if (const auto *name = std::get_if<QString>(&source))
        return getBitmapByClass(*name);
    if (const auto *picture = std::get_if<QImage>(&source))
        return *picture;
    if (const auto *item = std::get_if<QQuickItem *>(&source))
        return getBitmapByDisplayObject(*item);

    if (const auto *address = std::get_if<QUrl>(&source))
        getBitmapByString(*address, callback);
    else if (const auto *bytes = std::get_if<QByteArray>(&source))
        getBitmapByByteArray(*bytes, callback);
    return {};
}

QImage ImageUtil::getBitmapByClass(const QString &name)
{
    return name.isEmpty() ? QImage() : ArtProvider::render(name);
}

QImage ImageUtil::getBitmapByDisplayObject(QQuickItem *object, qreal scaleX, qreal scaleY)
{
    return BitmapDataUtil::cameraBitmapData(object, true, 0, scaleX, scaleY);
}

void ImageUtil::getBitmapByString(const QUrl &address, const Callback &callback)
{
    // The entry is made before sending so that the handler can hold its iterator, which stays
    // valid while other loads come and go in the list.
    const auto load = m_pending.insert(m_pending.end(), {nullptr, callback});
    load->loaderInfo = m_http.send({address}, [this, load](const HttpAnswer &answer) {
        const bool complete = answer.outcome == HttpAnswer::Outcome::Complete;
        // A failed download passes on empty bytes, which decode to a null picture, so the callback
        // still gets its answer.
        getBitmapByByteArray(complete ? answer.body : QByteArray(), load->callBackFunction);
        m_pending.erase(load);
    });
}

void ImageUtil::getBitmapByByteArray(const QByteArray &bytes, const Callback &callback)
{
    // Bytes and callback are captured by copy, since the caller's references may be gone when this
    // runs.
    if (callback)
        m_clock.schedule(0ms, [bytes, callback] { callback(QImage::fromData(bytes)); });
}
