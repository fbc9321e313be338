pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// Up to three small dice, side by side on a plaque that is centred on its parent's origin.
Plate {
    id: root

    required property var faces
    // The side of a die, in lengths of `unit`.
    required property int size
    required property real unit

    readonly property int pitch: Math.round((size + 1) * unit)
    readonly property int padding: Math.round(5 * unit)

    x: -Math.round(width / 2)
    width: 3 * pitch - Math.round(unit) + 2 * padding
    height: pitch + 2 * padding + shadow
    radius: 0.36 * size * unit
    fill: Theme.plaque
    rim: Theme.gold
    rimWidth: 1.8 * unit
    shadow: Math.round(2 * unit)

    Repeater {
        model: 3

        DieFace {
            required property int index

            objectName: "die"
            x: root.padding + index * root.pitch
            y: root.padding
            size: Math.round(root.size * root.unit)
            // Without a picture while hidden, there is none to draw again when the box changes size.
            face: root.visible ? root.faces[index] ?? 0 : 0
            visible: index < root.faces.length
        }
    }
}
