import QtQuick
import Marivend.Kit
import Marivend.Records

// A JiaoJieRow.
ListRow {
    id: root

    required property string time
    required property string name
    required property string glod
    required property real sign

    required property ListFrame frame

    MomentCell { objectName: "lbl_tmie"; frame: root.frame; text: root.time }
    ListCell { objectName: "lbl_un"; frame: root.frame; column: 1; text: root.name }
    ResultCell { objectName: "lbl_glod"; frame: root.frame; text: root.glod; sign: root.sign }
}
