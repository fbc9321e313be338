import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

MemberPanelFrame {
    id: root

    required property MemberLinePanel view

    editor: view
    inputs: MyTextInputSkin {
        objectName: "txt_input"
        field: root.view.input
        icon: root.view.icon
        placeholderText: root.view.prompt
        validator: root.view.rule
        inputMethodHints: root.view.keyboard
        Layout.fillWidth: true
    }
}
