import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

MemberPanelFrame {
    id: root

    required property MemberRemarkPanel view

    editor: view
    suffix: "2"
    hasMessage: false
    inputs: MyTextAreaSkin {
        objectName: "txt_input2"
        field: root.view.remark
        placeholderText: "请输入备注信息"
        Layout.fillWidth: true
    }
}
