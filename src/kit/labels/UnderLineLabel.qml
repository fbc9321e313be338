import QtQuick
import Marivend.Kit

MyLabel {
    id: root

    property bool underlined: true

    Rectangle {
        // The line follows the text, wherever in the label that stands.
        x: 2 + (root.width - root.contentWidth)
               * (root.horizontalAlignment === Text.AlignRight ? 1 : root.horizontalAlignment === Text.AlignHCenter ? 0.5 : 0)
        y: Math.round((root.height + root.fontInfo.pixelSize) / 2) + 4
        width: root.contentWidth - 4
        height: 2
        visible: root.underlined && root.text !== ""
        color: root.color
    }
}
