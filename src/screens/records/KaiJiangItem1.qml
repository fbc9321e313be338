pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Records

// One of the account's own rounds. Its stakes run under it zone by zone, on as many lines as they need.
DrawItem {
    id: root

    height: Math.max(Theme.rowHeight, stakes.y + stakes.height + 6)
    lineHeight: 62

    ResultCell {
        objectName: "lbl_result"
        frame: root.frame
        height: root.lineHeight
        text: root.result
        sign: root.sign
        font.pixelSize: root.resultSize
    }
    Flow {
        id: stakes

        objectName: "lbl_glod"
        x: 24
        y: root.lineHeight - 7
        width: root.width - 2 * x

        Repeater {
            model: root.glod

            MyLabel {
                required property string modelData

                height: 27
                rightPadding: Theme.gap
                text: modelData
                color: Theme.soft
                font.pixelSize: 20
                fontSizeMode: Text.FixedSize
                dropAlpha: 0
            }
        }
    }
}
