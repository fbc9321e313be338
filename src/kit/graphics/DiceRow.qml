pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// Dice side by side.
Row {
    id: root

    property var faces: []
    property real size: 64

    spacing: Math.round(size / 12)

    Repeater {
        model: root.faces

        DieFace {
            required property int modelData

            face: modelData
            size: root.size
        }
    }
}
