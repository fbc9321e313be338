import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// An amount in a well of an account page, under its icon and caption.
Well {
    id: root

    property alias icon: glyph.icon
    property alias caption: captionLabel.text
    property alias name: label.objectName
    property alias text: label.text
    // Only a result carries a sign.
    readonly property int sign: text.startsWith("+") ? 1 : text.startsWith("-") ? -1 : 0

    hairline: Qt.alpha(Theme.hairline, 0.25)
    Layout.fillWidth: true
    Layout.fillHeight: true

    TiledArt { anchors { fill: parent; margins: 2 } name: "ornament/scales"; radius: Theme.radius; opacity: 0.05 }
    Column {
        anchors.centerIn: parent
        spacing: 2

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; size: 30 }
            MyLabel { id: captionLabel; color: Theme.soft; font.pixelSize: Theme.bodySize }
        }
        MyLabel {
            id: label

            width: root.width - 3 * Theme.padding
            height: 58
            color: root.sign === 0 ? Theme.state : Qt.lighter(Theme.amountColor(root.sign, Theme.state), 1.3)
            font { pixelSize: 42; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
