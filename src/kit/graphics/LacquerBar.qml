import QtQuick
import Marivend.Kit

// The red band at the head of a screen or a dialog: lacquer, a key fret and a gold edge.
Item {
    id: root

    property real radius: 0

    implicitHeight: Theme.topBarHeight

    Plate {
        anchors.fill: parent
        fill: Theme.lacquer
        radius: root.radius
        squareBottom: true
    }
    TiledArt {
        y: root.height - 20
        width: root.width
        height: 14
        name: "ornament/fret"
        opacity: 0.3
    }
    Plate {
        y: root.height - height
        width: root.width
        height: 4
        fill: Theme.gold
        radius: 0
    }
}
