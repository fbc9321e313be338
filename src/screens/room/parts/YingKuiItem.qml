import QtQuick
import Marivend.Kit

// One row of the round's ranking. A player who is online has a jade tint and a green light.
ListRow {
    id: root

    required property ListFrame frame
    required property string name
    required property string amount
    required property real result
    required property bool online

    Rectangle {
        objectName: "cpn_bg"
        anchors.fill: parent
        visible: root.online
        color: Qt.alpha(Theme.jade[0], 0.14)
    }
    Plate {
        x: Math.round((root.frame.edges[0] + root.frame.edges[1] - width) / 2)
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 24
        fill: root.index < 3 ? Theme.goldButton : Theme.well
        rim: root.index < 3 ? Theme.gold : Theme.wellRim
        rimWidth: 1.5

        InkLabel {
            anchors { fill: parent; margins: 4; topMargin: 1 }
            text: root.index + 1
            color: root.index < 3 ? Theme.goldCaption : Theme.soft
            font { pixelSize: Theme.bodySize; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Plate {
        x: root.frame.edges[1] + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        fill: root.online ? [Theme.online] : Theme.disabled
    }
    ListCell {
        objectName: "lbl_name"
        frame: root.frame
        column: 1
        leftPadding: 26
        text: root.name
    }
    ListCell {
        objectName: "lbl_keyong"
        frame: root.frame
        column: 2
        text: root.amount
        color: Theme.amountColor(root.result, Theme.text)
        font.bold: true
    }
}
