import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Login

DialogFrame {
    id: root

    required property Password1 view

    objectName: "Password1"
    dialog: view
    title: "找回密码"

    RecoverySteps { current: 0 }
    MyTextInputSkin {
        objectName: "txt_username"
        field: root.view.account
        icon: "user"
        placeholderText: "请输入房主账号"
        Layout.fillWidth: true
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        okText: "下一步"
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
