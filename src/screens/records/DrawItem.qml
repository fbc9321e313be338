pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// What the rows of rounds share: the time, the round's number and its dice, in the first three columns.
ListRow {
    id: root

    // The roles of DrawRecordRow.
    required property string time
    required property string jushu
    required property var faces
    required property var glod
    required property string result
    required property int resultSize
    required property int sign

    required property ListFrame frame
    // The height of the line that they stand in.
    property real lineHeight: Theme.rowHeight
    property int textSize: Theme.labelSize

    ListCell {
        objectName: "lbl_tmie"
        frame: root.frame
        column: 0
        height: root.lineHeight
        text: root.time
        color: Theme.day
        font.pixelSize: root.textSize
    }
    ListCell {
        objectName: "lbl_jushu"
        frame: root.frame
        column: 1
        height: root.lineHeight
        text: root.jushu
        font.pixelSize: root.textSize
    }
    Item {
        objectName: "cpn_touzi"
        x: Math.round((root.frame.edges[2] + root.frame.edges[3] - width) / 2)
        y: Math.round((root.lineHeight - height) / 2)
        width: 145
        height: 45

        Repeater {
            model: 3

            DieFace {
                required property int index

                objectName: "die" + index
                x: 50 * index
                size: 45
                face: root.faces[index] ?? 0
                visible: face !== 0
            }
        }
    }
}
