import QtQuick
import Marivend.Kit

// The jade band across the top of the Well that holds it.
Plate {
    x: 1.5
    y: 1.5
    width: (parent?.width ?? 0) - 3
    height: 62
    fill: Theme.jade
    radius: Theme.radius - 1
    squareBottom: true

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1.5
        color: Theme.hairline
    }
}
