import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Login

DialogFrame {
    id: root

    required property ChangePasswordWin view

    objectName: "ChangePasswordWin"
    dialog: view
    title: "修改密码"

    MyTextInputSkin {
        objectName: "txt_pw0"
        field: root.view.oldPassword
        kind: MyTextInputSkin.Secret
        icon: "key"
        placeholderText: "原来的密码"
        Layout.fillWidth: true
    }
    NewPasswordRows { view: root.view }
}
