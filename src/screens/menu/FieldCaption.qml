import QtQuick
import Marivend.Kit

// What an input on a sheet is for.
InkLabel {
    property alias icon: glyph.icon

    leftPadding: 44
    font { pixelSize: Theme.buttonSize; bold: true }

    Icon { id: glyph; x: 4; anchors.verticalCenter: parent.verticalCenter; size: 30; tint: Theme.faceRed }
}
