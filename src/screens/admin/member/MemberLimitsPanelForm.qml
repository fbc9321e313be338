import QtQuick
import Marivend.Admin

MemberPanelFrame {
    id: root

    required property MemberLimitsPanel view

    editor: view
    suffix: "1"
    inputs: [
        AmountRow { name: "txt_input1"; caption: "最小下分"; field: root.view.least },
        AmountRow { name: "txt_input11"; caption: "最大下分"; field: root.view.greatest }
    ]
}
