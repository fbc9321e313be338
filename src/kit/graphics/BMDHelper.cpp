/*
 * Looks pictures up in Qt's pixmap cache by name and renders them on a miss, so one that the cache
 * has evicted is simply drawn again.
 */
#include "kit/graphics/BMDHelper.h"

#include "core/model/Vocabulary.h"
#include "kit/graphics/ArtProvider.h"

#include <QPixmapCache>

QPixmap BMDHelper::getBMD(const QString &name)
{
    QPixmap picture;
    if (!name.isEmpty() && !QPixmapCache::find(name, &picture)) {
        picture = QPixmap::fromImage(ArtProvider::render(name));
        QPixmapCache::insert(name, picture);
    }
    return picture;
}

QPixmap Dice::getBitmapData(int face)
{
    return BMDHelper::getBMD(artName(face));
}
