import QtQuick
import Marivend.Kit
import Marivend.Records

// A total that also counts rounds and stakes.
KaijiangItemZon {
    id: root

    property alias inning: jushu.text
    property alias glod: xiazhu.text

    ListCell { id: jushu; objectName: "jushu"; frame: root.frame; column: 1; color: Theme.state; font.bold: true }
    ListCell {
        id: xiazhu

        objectName: "xiazhu"
        frame: root.frame
        column: 2
        color: Theme.state
        font.bold: true
        minimumPixelSize: Theme.smallestSize
    }
}
