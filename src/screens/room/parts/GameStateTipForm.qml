import QtQuick
import Marivend.Kit
import Marivend.Room

// A dark ribbon across the screen, with the words on it in glowing gold.
Item {
    id: root

    required property GameStateTip tip
    readonly property string text: tip.text

    height: 58
    visible: text !== ""
    onTextChanged: if (text !== "") entrance.restart()
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        color: Theme.plaque[0]

        Rectangle { width: parent.width; height: 2; color: Theme.hairline }
        Rectangle { y: parent.height - height; width: parent.width; height: 2; color: Theme.hairline }
    }
    GildedText {
        id: words

        anchors { centerIn: parent; verticalCenterOffset: -1 }
        width: Math.min(implicitWidth, root.width - 2 * Theme.padding)
        text: root.text
        font { family: Theme.serif; pixelSize: 48; bold: true }
        ink: Theme.goldInk
        glow: Theme.stateGlow

        NumberAnimation { id: entrance; target: words; property: "scale"; from: 0.7; to: 1; duration: Theme.gentle; easing.type: Easing.OutBack }
    }
}
