import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Login

DialogFrame {
    id: root

    required property Password2 view

    objectName: "Password2"
    dialog: view
    title: "找回密码"

    RecoverySteps { current: 1 }
    MyTextInputSkin {
        objectName: "txt_username"
        field: root.view.account
        readOnly: true
        icon: "user"
        placeholderText: "账号"
        Layout.fillWidth: true
    }
    InkLabel {
        objectName: "lbl_question"
        text: root.view.question
        font { pixelSize: Theme.buttonSize; bold: true }
        wrapMode: Text.Wrap
        maximumLineCount: 4
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    MyTextInputSkin {
        objectName: "txt_answer"
        field: root.view.answer
        icon: "key"
        placeholderText: "请输入答案"
        Layout.fillWidth: true
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        okText: "下一步"
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
