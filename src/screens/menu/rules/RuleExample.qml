import QtQuick
import Marivend.Kit

// A throw, why it wins or loses, the sum, and what comes of it.
Plate {
    id: root

    property alias dice: thrown.faces
    property alias reason: reasonLabel.text
    property alias sum: sumLabel.text
    property int result

    objectName: "example"
    width: parent?.width ?? 0
    height: 92
    radius: Theme.smallRadius
    fill: result > 0 ? Theme.win.slice(0, 2) : [Qt.alpha(Theme.ivoryLine, 0.16)]
    rim: [Qt.alpha(Theme.ivoryLine, 0.8)]
    rimWidth: 1.5

    DiceRow { id: thrown; x: 12; anchors.verticalCenter: parent.verticalCenter; size: 62 }
    Column {
        anchors { left: thrown.right; leftMargin: 14; right: pill.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        InkLabel { id: reasonLabel; width: parent.width; font { pixelSize: 24; bold: true } }
        InkLabel { id: sumLabel; width: parent.width; font.pixelSize: Theme.captionSize }
    }
    Plate {
        id: pill

        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 108
        height: 48
        radius: 24
        fill: root.result > 0 ? Theme.red : Theme.jade
        rim: Theme.gold
        rimWidth: 2

        MyLabel {
            anchors { centerIn: parent; verticalCenterOffset: -1 }
            text: (root.result > 0 ? "+" : "") + root.result
            font { pixelSize: Theme.bodySize; bold: true }
        }
    }
}
