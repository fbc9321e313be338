#pragma once

#include <QPixmap>

namespace BMDHelper {

/// A picture of assets/art at its natural size, drawn once and shared through Qt's pixmap cache. Null for no name.
QPixmap getBMD(const QString &name);

} // namespace BMDHelper

namespace Dice {

/// The face's shared picture; null for a number that is no face.
QPixmap getBitmapData(int face);

} // namespace Dice
