import QtQuick
import QtQuick.Layouts
import Marivend.Kit

DialogFrame {
    id: root

    required property BasePopWin view

    objectName: "Dialog"
    dialog: view
    title: "修改密码"

    FormRow {
        caption: "旧密码"

        MyTextInputSkin { objectName: "first"; field: InputField {} placeholderText: "请输入旧密码"; Layout.fillWidth: true }
    }
    FormRow {
        caption: "新密码"

        MyTextInputSkin { objectName: "second"; field: InputField {} placeholderText: "6-16位"; Layout.fillWidth: true }
    }
    MessageLine { dialog: root.view }
    DialogButtons { onCancelRequested: root.view.close() }
}
