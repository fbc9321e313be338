pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

// Three empty places, and over them, once the dice have stopped, the panel that turns them up.
Well {
    id: root

    required property DiceShow show
    readonly property real firstX: Math.round((width - 2 * 93 - 70) / 2)

    width: 306
    height: 94

    Repeater {
        model: 3

        Plate {
            required property int index

            x: root.firstX + index * 93
            y: 12
            width: 70
            height: 70
            fill: [Theme.rowTotal]
            rim: [Theme.grid]
            rimWidth: 1.5

            Icon { anchors.centerIn: parent; icon: "dice"; tint: Theme.grid }
        }
    }
    LacquerPanel {
        objectName: "cpn_diceShow"
        anchors.fill: parent
        visible: root.show.faces.length > 0
        hairlineInset: 6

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
