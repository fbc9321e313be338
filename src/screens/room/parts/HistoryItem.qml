pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// One round of the history strip: its number over its three dice.
Item {
    id: root

    required property int index
    required property string inning
    required property var faces
    readonly property bool newest: index === (ListView.view?.count ?? 0) - 1

    objectName: "round" + inning
    width: 52
    height: 158

    Rectangle {
        anchors { fill: parent; margins: -1; rightMargin: 0 }
        color: root.newest ? Qt.alpha(Theme.hairline, 0.12) : "transparent"
        border { width: 1; color: Theme.grid }
    }
    Rectangle {
        y: 25
        width: root.width
        height: 2
        color: Theme.grid
    }
    MyLabel {
        objectName: "lbl_inning"
        width: root.width
        height: 24
        leftPadding: 2
        rightPadding: 2
        text: root.inning
        color: root.newest ? Theme.state : Theme.soft
        font { pixelSize: 17; bold: true }
        minimumPixelSize: 11
        // The last digits tell one round from the next.
        elide: Text.ElideLeft
        horizontalAlignment: Text.AlignHCenter
        dropAlpha: 0
    }
    Repeater {
        model: root.faces

        DieFace {
            required property int index
            required property int modelData

            objectName: "img" + index
            x: 5
            y: 29 + index * 43
            size: 41
            shadow: 0
            face: modelData
            visible: Ui.faceArt(face) !== ""
        }
    }
}
