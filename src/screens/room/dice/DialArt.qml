import QtQuick
import Marivend.Kit

// A picture of the dice box, centred from left to right on its parent's origin, in whole units.
Art {
    // These two are in lengths of `unit`.
    required property size extent
    required property real topEdge
    required property real unit

    x: -width / 2
    y: Math.round(topEdge * unit)
    width: drawnSize.width
    height: drawnSize.height
    // Both sides change in one step, or the picture would be drawn once for each.
    drawnSize: Qt.size(2 * Math.round(extent.width * unit / 2), Math.round(extent.height * unit))
}
