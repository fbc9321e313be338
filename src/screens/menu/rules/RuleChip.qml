import QtQuick
import Marivend.Kit

// A chip with its value.
Art {
    id: root

    property alias text: label.text
    property real size: 84

    width: size
    height: size
    name: "table/chip"

    InkLabel {
        id: label

        anchors { centerIn: parent; verticalCenterOffset: -root.size / 40 }
        color: Theme.chipFigure
        font { pixelSize: Math.round(root.size * 0.28); bold: true }
    }
}
