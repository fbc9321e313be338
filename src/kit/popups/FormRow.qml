import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// One line of a dialog: a caption, and after it the controls put into it.
RowLayout {
    id: root

    property alias caption: label.text
    property real captionWidth: 124

    spacing: 12
    Layout.fillWidth: true

    InkLabel {
        id: label

        font { pixelSize: Theme.buttonSize; bold: true }
        Layout.preferredWidth: root.captionWidth
    }
}
