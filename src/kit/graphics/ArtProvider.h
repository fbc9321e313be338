#pragma once

#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>

#include <future>

/// Draws assets/art/NAME.svg for "image://art/NAME", at the size asked for. Qt's pixmap cache shares the results.
/// NAME may be followed by "?grey", or by "?" and the AARRGGBB of a colour that replaces all of the picture's own.
class ArtProvider final : public QQuickImageProvider
{
public:
    ArtProvider();

    /// At its natural size when `size` is empty. Null for a name without a picture.
    static QImage render(const QString &name, QSize size = {});

    /// Starts drawing the picture in the thread pool, for a form that is about to ask for it at that size. Pictures
    /// drawn ahead are drawn side by side, while the forms that show them load.
    void drawAhead(const QString &name, QSize size);
    /// Drops every picture drawn ahead that no form has asked for, with a warning: its form draws it at another size,
    /// or not at all, and the work was wasted.
    void endDrawingAhead();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    std::shared_future<QImage> takeDrawnAhead(const QString &id, QSize size);

    QMutex m_mutex;
    QHash<QString, std::shared_future<QImage>> m_drawnAhead;
};
