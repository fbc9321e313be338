import QtQuick
import Marivend.Kit

// An image asked for at the size that it has on screen. All that show the same picture at that size share it.
Image {
    // The size to draw it at, in design units. Fix it for an image whose size is animated or that is shown scaled up.
    property size drawnSize: Qt.size(width, height)

    // qmllint disable type
    sourceSize: Qt.size(Math.ceil(drawnSize.width * Ui.scaleX), Math.ceil(drawnSize.height * Ui.scaleY))
    // qmllint enable type
}
