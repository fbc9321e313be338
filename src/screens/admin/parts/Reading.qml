import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// A value under its caption. A dash stands for a value that is not known.
Item {
    id: root

    property string caption
    property string text
    property alias color: value.color
    property alias captionColor: label.color
    property int alignment: Text.AlignLeft
    readonly property real dropAlpha: color.hslLightness > 0.5 ? 1 : 0

    implicitHeight: 66
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + " " + text

    MyLabel {
        id: label

        width: root.width
        height: 28
        text: root.caption
        color: Theme.soft
        dropAlpha: 0
        font.pixelSize: Theme.captionSize
        horizontalAlignment: root.alignment
        Accessible.ignored: true
    }
    MyLabel {
        id: value

        y: 28
        width: root.width
        height: 38
        text: root.text || "—"
        color: Theme.state
        dropAlpha: root.dropAlpha
        dropOffset: 2
        font.bold: true
        horizontalAlignment: root.alignment
        Accessible.ignored: true
    }
}
