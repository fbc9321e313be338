pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

// A zone of the player's table: its faces, the player's stake, and the finger.
ZoneTile {
    id: root

    required property string stakeLabel
    required property Table table
    readonly property bool single: faces.length === 1
    readonly property real pictureSize: single ? Math.min(width - 56, height - 38, 150) : Math.round(width * 0.47)

    board: table.zones
    radius: single ? Theme.radius : Theme.smallRadius
    hairline: single

    Row {
        // The pictures move up to make room for a stake.
        property real lift: root.amount === "" ? 0 : root.single ? 11 : 15

        x: Math.round((root.width - width) / 2) + (root.single ? 5 : 0)
        y: Math.round((root.height - height) / 2) - 2 - lift
        spacing: -3

        Behavior on lift { NumberAnimation { duration: Theme.quick } }

        Repeater {
            model: root.faces

            Art {
                required property int modelData

                width: root.pictureSize
                height: width
                name: Ui.faceArt(modelData)
            }
        }
    }
    Plate {
        x: 14
        y: 17
        width: 28
        height: 28
        visible: root.single
        radius: 6
        fill: [root.hue]

        MyLabel {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -1
            text: root.single ? root.name : ""
            font { family: Theme.serif; pixelSize: 20; bold: true }
            dropAlpha: 0
        }
    }
    Plate {
        id: pill

        x: Math.round((root.width - width) / 2)
        y: root.height - height - (root.single ? 10 : 9)
        width: root.single ? Math.min(root.width - 32, Math.max(108, 56 + root.amount.length * 15)) : root.width - 14
        height: root.single ? 32 : 27
        visible: root.amount !== ""
        radius: height / 2
        fill: root.shines ? Theme.red : Theme.well
        rim: [Theme.hairline]
        rimWidth: 1.5

        Art {
            x: -3
            y: -3
            width: pill.height + 6
            height: width
            name: "table/chip"
        }
        MyLabel {
            objectName: root.stakeLabel
            anchors { fill: parent; leftMargin: pill.height + 3; rightMargin: 7; bottomMargin: 2 }
            text: root.amount
            color: Theme.state
            font { pixelSize: root.single ? 25 : 21; bold: true }
            minimumPixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            dropAlpha: 0
        }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: root.table.press(root.code)
        onContainsMouseChanged: root.table.hover(root.code, containsMouse)
        onReleased: mouse => root.table.release(root.code, containsMouse, mapToItem(null, mouse.x, mouse.y))
        onCanceled: root.table.lose(root.code)
    }
}
