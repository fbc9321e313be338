pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// The round's state, written downward beside the dice box.
Column {
    id: root

    property string word

    width: 44
    visible: word !== ""
    Accessible.role: Accessible.StaticText
    Accessible.name: word

    Finial {}
    Repeater {
        model: root.word.split("")

        GildedText {
            required property string modelData

            width: root.width
            height: 42
            text: modelData
            font { family: Theme.serif; pixelSize: 32; bold: true }
            ink: Theme.goldInk
            glow: Theme.stateGlow
        }
    }
    Finial { rotation: 180 }

    component Finial: Item {
        width: 44
        height: 30

        Rectangle { x: 21; width: 2; height: 16; color: Qt.alpha(Theme.hairline, 0.6) }
        Art { x: 16; y: 14; width: 12; height: 12; name: "ornament/diamond" }
    }
}
