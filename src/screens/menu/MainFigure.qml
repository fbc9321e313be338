import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// The amount that an account page is about, on a shining tile between two heaps of chips.
IvoryTile {
    id: root

    property alias caption: captionLabel.text
    property alias name: label.objectName
    property alias text: label.text

    fill: Theme.win
    radial: true
    hairline: Qt.alpha(Theme.faceRed, 0.7)
    Layout.fillWidth: true
    Layout.fillHeight: true

    Art { anchors { fill: parent; margins: 10 } name: "ornament/rays" }
    Heap { x: 24 }
    Heap { x: root.width - 24; transform: Scale { xScale: -1 } }
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -2 }

        InkLabel {
            id: captionLabel

            anchors.horizontalCenter: parent.horizontalCenter
            font { family: Theme.serif; pixelSize: Theme.buttonSize; bold: true; letterSpacing: 2 }
        }
        InkLabel {
            id: label

            width: root.width - 288
            height: 84
            color: Theme.chipFigure
            font { pixelSize: 64; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component Heap: Item {
        y: Math.round(parent.height / 2) - 54

        Art { x: 36; width: 62; height: 62; name: "table/chip" }
        Art { y: 26; width: 76; height: 76; name: "table/chip" }
        Art { x: 62; y: 62; width: 40; height: 40; name: "wait/coin" }
    }
}
