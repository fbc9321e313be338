import QtQuick
import Marivend.Kit

// An illustration: its children in a row on a piece of the table's felt, and a caption under them.
Plate {
    id: root

    default property alias content: row.data
    property alias spacing: row.spacing
    property alias caption: label.text

    width: parent?.width ?? 0
    height: row.height + 40 + (caption === "" ? 0 : 34)
    fill: Theme.jade
    radial: true
    rim: Theme.gold
    rimWidth: 2

    children: [
        Row {
            id: row

            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: 14
        },
        MyLabel {
            id: label

            anchors { top: row.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            color: Theme.state
            font.pixelSize: Theme.captionSize
        }
    ]
}
