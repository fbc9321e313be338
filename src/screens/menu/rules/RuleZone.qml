pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Menu

// A zone of the table: a face or a pair, with a chip on it if it has a stake.
IvoryTile {
    id: root

    property var faces: []
    property string stake
    property real size: 100

    width: faces.length * size + 24
    height: size + 28
    hairline: Qt.alpha(Theme.ivoryLine, 0.8)
    hairlineInset: 6

    Repeater {
        model: root.faces

        Art {
            required property int index
            required property int modelData

            x: 12 + index * root.size
            y: 12
            width: root.size
            height: root.size
            name: Ui.faceArt(modelData)
        }
    }
    RuleChip {
        x: root.width - width + 14
        y: root.height - height + 6
        size: 64
        visible: root.stake !== ""
        text: root.stake
    }
}
