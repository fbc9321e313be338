#pragma once

#include "platform/Clock.h"
#include "platform/HttpClient.h"

#include <QImage>

#include <list>
#include <variant>

class QQuickItem;

/// Turns any source into a picture: at once for what is in memory, through a callback for what must be loaded or
/// decoded. Loads that are still under way end with this object, unanswered.
class ImageUtil
{
public:
    /// Nothing, a name of assets/art, a picture, an item, an address, or the bytes of a picture file.
    using Source = std::variant<std::monostate, QString, QImage, QQuickItem *, QUrl, QByteArray>;
    /// Runs once, in a later turn; the picture is null when there is none to be had.
    using Callback = std::function<void(const QImage &)>;

    ImageUtil(HttpClient &http, Clock &clock);

    /// Null for an address or bytes, the only two that use the callback.
    QImage getBitmap(const Source &source, const Callback &callback = {});
    static QImage getBitmapByClass(const QString &name);
    static QImage getBitmapByDisplayObject(QQuickItem *object, qreal scaleX = 1, qreal scaleY = 1);
    void getBitmapByString(const QUrl &address, const Callback &callback = {});
    void getBitmapByByteArray(const QByteArray &bytes, const Callback &callback = {});

private:
    /// One load under way.
    struct LoderInfoFunction
    {
        std::unique_ptr<HttpCall> loaderInfo;
        Callback callBackFunction;
    };

    HttpClient &m_http;
    ScopedClock m_clock;
    std::list<LoderInfoFunction> m_pending;
};
