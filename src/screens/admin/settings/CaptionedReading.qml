import QtQuick
import QtQuick.Layouts
import Marivend.Admin

// A Reading of a text that brings its own caption, before a colon.
Item {
    id: root

    property string text
    readonly property alias reading: reading
    readonly property int colon: text.indexOf(":")

    implicitHeight: reading.implicitHeight
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Reading {
        id: reading

        anchors.fill: parent
        caption: root.text.slice(0, root.colon)
        text: root.text.slice(root.colon + 1)
        alignment: Text.AlignHCenter
    }
}
