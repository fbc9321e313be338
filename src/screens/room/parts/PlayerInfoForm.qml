import QtQuick
import Marivend.Kit
import Marivend.Room

LacquerPanel {
    id: root

    required property PlayerInfo info

    height: 95

    Row {
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }

        Figure { name: "lbl_un"; caption: "账号"; value: root.info.name; color: Theme.text; divided: false }
        Figure { name: "lbl_ug"; caption: "可用分数"; value: root.info.usableScore }
        Figure { name: "lbl_tr"; caption: "今日输赢"; value: root.info.todaysResult }
        Figure { name: "lbl_bet"; caption: "本局下分"; value: root.info.stake }
    }

    component Figure: Item {
        id: figure

        property alias name: label.objectName
        property alias caption: heading.text
        property alias value: label.text
        property alias color: label.color
        property bool divided: true

        width: parent.width / 4
        height: parent.height

        Rectangle {
            y: 22
            width: 1
            height: 52
            visible: figure.divided
            color: Qt.alpha(Theme.hairline, 0.4)
        }
        MyLabel {
            id: heading

            y: 12
            width: figure.width
            color: Theme.softOnLacquer
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
        }
        MyLabel {
            id: label

            x: 7
            y: 40
            width: figure.width - 2 * x
            height: 44
            color: Theme.state
            font.bold: true
            minimumPixelSize: Theme.smallestSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
