import QtQuick
import Marivend.Kit
import Marivend.Records

// One of a member's rounds. Its stakes are summed, and its result leads to them.
DrawItem {
    id: root

    signal openRequested

    textSize: Theme.bodySize

    ListCell {
        objectName: "lbl_glod"
        frame: root.frame
        column: 3
        text: root.glod[0] ?? ""
        font.pixelSize: root.textSize
        // The narrowest column of all, in which small figures are better than lost ones.
        minimumPixelSize: 12
    }
    ResultButton {
        frame: root.frame
        text: root.result
        sign: root.sign
        font.pixelSize: root.resultSize
        onClicked: root.openRequested()
    }
}
