pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// The dice that a payout base pays for: one face, a pair, or a pair with one face twice.
Row {
    id: root

    // 1 for the single base, 2 for the pair base, 3 for the blast base.
    required property int dice
    property real size: 40

    spacing: 3

    Repeater {
        model: root.dice

        DieFace {
            required property int index

            face: index === 0 ? 1 : 2
            size: root.size
        }
    }
}
