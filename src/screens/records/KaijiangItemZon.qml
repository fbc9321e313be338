import QtQuick
import Marivend.Kit
import Marivend.Records

// The total at the foot of a ListFrame, where it stays while the rows scroll.
Item {
    id: root

    required property ListFrame frame
    property alias caption: captionLabel.text
    property alias result: winlose.text
    property alias sign: winlose.sign
    property alias besideButtons: winlose.besideButtons

    objectName: "add_Zonjing"
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
    height: frame.footerHeight - 2

    Plate {
        anchors.fill: parent
        rotation: 180
        fill: [Theme.rowTotal]
        radius: Theme.radius - 2
        squareBottom: true
    }
    Rectangle {
        width: root.width
        height: 1.5
        color: Theme.hairline
    }
    ListCell {
        id: captionLabel

        objectName: "lbl_caption"
        frame: root.frame
        column: 0
        text: "总计"
        color: Theme.totalLabel
        font { pixelSize: 32; bold: true }
    }
    ResultCell {
        id: winlose

        objectName: "winlose"
        frame: root.frame
        sign: 0
        besideButtons: true
        font.pixelSize: 32
    }
}
