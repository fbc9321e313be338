pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// A ZoneStake: the zone's dice, and beside them its name over the amount.
Plate {
    id: root

    required property string label
    required property string name
    required property var faces
    required property string amount
    required property bool staked

    fill: staked ? Theme.ivory : [Theme.rowB]
    rim: staked ? Theme.gold : [Theme.grid]
    rimWidth: staked ? 2.5 : 1
    radius: Theme.smallRadius

    Row {
        id: dice

        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Repeater {
            model: root.faces

            DieFace {
                required property int modelData

                face: modelData
                size: root.faces.length === 1 ? 62 : 42
            }
        }
    }
    Column {
        anchors { left: dice.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 4; rightMargin: 10 }

        MyLabel {
            width: parent.width
            height: 26
            horizontalAlignment: Text.AlignRight
            text: root.name
            color: root.staked ? Theme.softInk : Theme.soft
            font.pixelSize: 20
            dropAlpha: 0
        }
        MyLabel {
            objectName: root.label
            width: parent.width
            height: 38
            horizontalAlignment: Text.AlignRight
            text: root.amount
            color: root.staked ? Theme.chipFigure : Theme.soft
            font.bold: root.staked
            minimumPixelSize: Theme.smallestSize - 2
            dropAlpha: 0
        }
    }
}
