#pragma once

#include <QQuickImageProvider>

/// Draws assets/art/NAME.svg for "image://art/NAME", at the size asked for. Qt's pixmap cache shares the results.
/// NAME may be followed by "?grey", or by "?" and the AARRGGBB of a colour that replaces all of the picture's own.
class ArtProvider final : public QQuickImageProvider
{
public:
    ArtProvider();

    /// At its natural size when `size` is empty. Null for a name without a picture.
    static QImage render(const QString &name, QSize size = {});

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
