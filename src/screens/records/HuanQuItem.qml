import QtQuick
import Marivend.Kit
import Marivend.Records

// A HuanQuRow.
ListRow {
    id: root

    required property string time
    required property string fangshi
    required property string glod
    required property real sign
    required property string result
    required property int resultSize

    required property ListFrame frame

    MomentCell { objectName: "lbl_time"; frame: root.frame; text: root.time }
    ListCell { objectName: "lbl_fangshi"; frame: root.frame; column: 1; text: root.fangshi }
    ResultCell { objectName: "lbl_glod"; frame: root.frame; column: 2; text: root.glod; sign: root.sign }
    ResultCell {
        objectName: "lbl_result"
        frame: root.frame
        text: root.result
        sign: 0
        color: Theme.state
        font.pixelSize: root.resultSize
    }
}
