import QtQuick
import Marivend.Kit

// The top bar of a view. Further controls may be put into it.
LacquerBar {
    id: root

    // Only the first 16 characters show.
    property string title
    // The back button's name; empty for a bar without one.
    property string back
    // The room that the title leaves on each side.
    property real titleMargin: 116

    signal backRequested

    width: parent?.width ?? 640

    Rectangle {
        y: root.height
        width: root.width
        height: 4
        color: Theme.shade
    }
    Title {
        x: root.titleMargin
        y: 8
        width: root.width - 2 * x
        visible: root.title !== ""
        text: root.title.slice(0, 16)
    }
    BtnSkin3 {
        objectName: "btn_back"
        x: Theme.margin + 2
        y: Theme.margin
        width: 100
        visible: root.back !== ""
        text: root.back
        glyph: "chevron-left"
        onClicked: root.backRequested()
    }
}
