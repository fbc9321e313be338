import QtQuick
import Marivend.Kit
import Marivend.Admin

MemberPanelFrame {
    id: root

    required property MemberScorePanel view

    component ScoreRow: AmountRow {
        kind: MyTextInputSkin.WholeNumber
        maximumLength: 8
    }

    editor: view
    suffix: "0"
    inputs: [
        ScoreRow { name: "txt_input00"; caption: "还 (增加)"; field: root.view.give },
        ScoreRow { name: "txt_input01"; caption: "取 (减少)"; field: root.view.take }
    ]
}
