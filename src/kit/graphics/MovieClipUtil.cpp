/*
 * Walks an item tree and sets the running property of the animations among each item's direct
 * object children.
 */
#include "kit/graphics/MovieClipUtil.h"

#include <QQuickItem>

namespace {

void setRunning(QQuickItem *container, bool running)
{
    if (!container)
        return;
    // Loops over a copy, as starting or stopping an animation can run handlers that change the
    // list.
    for (QObject *child : QObjectList(container->children())) {
        if (child->inherits("QQuickAbstractAnimation"))
            child->setProperty("running", running);
    }
    for (QQuickItem *child : container->childItems())
        setRunning(child, running);
}

} // namespace

void MovieClipUtil::stopAll(QQuickItem *container)
{
    setRunning(container, false);
}

void MovieClipUtil::playAll(QQuickItem *container)
{
    setRunning(container, true);
}
