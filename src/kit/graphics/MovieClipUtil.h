#pragma once

class QQuickItem;

/// Stops or plays every animation that an item or any item inside it runs by itself, parents first. Behaviours and
/// transitions are left alone, and so is a missing container.
namespace MovieClipUtil {

void stopAll(QQuickItem *container);
void playAll(QQuickItem *container);

} // namespace MovieClipUtil
