import QtQuick
import Marivend.Kit

// A paragraph; smaller and paler as an aside.
InkLabel {
    property bool aside: false

    width: parent?.width ?? 0
    color: aside ? Qt.darker(Theme.softInk, 1.2) : Theme.ink
    font.pixelSize: aside ? Theme.captionSize : Theme.bodySize
    wrapMode: Text.Wrap
}
