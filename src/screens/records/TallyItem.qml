import QtQuick
import Marivend.Kit
import Marivend.Records

// What a day's row and a bettor's share: all but the first column.
ListRow {
    id: root

    // The roles of Tally.
    required property string inning
    required property string glod
    required property string result
    required property int resultSize
    required property real sign

    required property ListFrame frame
    property bool hasButton: true

    signal openRequested

    ListCell { objectName: "lbl_inning"; frame: root.frame; column: 1; text: root.inning }
    ListCell { objectName: "lbl_glod"; frame: root.frame; column: 2; text: root.glod }
    ResultButton {
        frame: root.frame
        visible: root.hasButton
        text: root.result
        sign: root.sign
        font.pixelSize: root.resultSize
        onClicked: root.openRequested()
    }
    ResultCell {
        objectName: "lbl_result"
        frame: root.frame
        visible: !root.hasButton
        text: root.hasButton ? "" : root.result
        sign: root.sign
        besideButtons: true
    }
}
