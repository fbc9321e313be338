import QtQuick
import Marivend.Kit

// A row of a member's change log (ziliao, "particulars"). It grows for a sentence that needs more than a line.
ListRow {
    id: root

    required property ListFrame frame
    required property string date
    required property string sentence

    height: Math.max(40, message.implicitHeight + 4)

    ListCell {
        objectName: "lbl_time"
        frame: root.frame
        column: 0
        text: root.date
        color: Theme.soft
        font.pixelSize: Theme.captionSize
    }
    ListCell {
        id: message

        objectName: "lbl_msg"
        frame: root.frame
        column: 1
        height: implicitHeight
        anchors.verticalCenter: parent.verticalCenter
        text: root.sentence
        wrapMode: Text.Wrap
        maximumLineCount: 6
        font.pixelSize: Theme.captionSize + 2
    }
}
