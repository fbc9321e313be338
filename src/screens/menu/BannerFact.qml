import QtQuick
import Marivend.Kit

// A short value under its caption, at the right end of a Banner.
Column {
    id: root

    property alias caption: captionLabel.text
    property alias name: label.objectName
    property alias text: label.text

    anchors { right: parent?.right; rightMargin: 26; verticalCenter: parent?.verticalCenter; verticalCenterOffset: 12 }
    width: 116

    MyLabel {
        id: captionLabel

        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.softOnLacquer
        font.pixelSize: Theme.captionSize
    }
    MyLabel { id: label; width: root.width; height: 40; font.bold: true; horizontalAlignment: Text.AlignHCenter }
}
