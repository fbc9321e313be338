pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

// Three dice at rest, which the panel turns up to the faces of a result once the dice have stopped.
LacquerPanel {
    id: root

    required property DiceShow show
    readonly property real firstX: Math.round((width - 2 * 93 - 70) / 2)

    width: 306
    height: 94
    hairlineInset: 6

    Repeater {
        model: 3

        DieFace {
            required property int index

            x: root.firstX + index * 93
            y: 11
            size: 70

            Art {
                x: 14
                y: 14
                width: 42
                height: 42
                name: "ornament/knot"
            }
        }
    }
    Item {
        objectName: "cpn_diceShow"
        anchors.fill: parent
        visible: root.show.faces.length > 0

        Repeater {
            model: 3

            DieFace {
                required property int index

                objectName: "die" + index
                x: root.firstX + index * 93
                y: 11
                size: 70
                face: root.show.faces[index] ?? 0
                visible: index < root.show.faces.length
                scale: visible ? 1 : 0.4

                Behavior on scale { NumberAnimation { duration: Theme.gentle; easing.type: Easing.OutBack } }
            }
        }
    }
}
