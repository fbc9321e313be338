import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Login

// The lower part of every dialog that sets a password.
ColumnLayout {
    id: root

    required property NewPasswordWin view
    property alias cancellable: buttons.cancellable

    spacing: 14

    MyTextInputSkin {
        objectName: "txt_pw1"
        field: root.view.password
        kind: MyTextInputSkin.Secret
        icon: "lock"
        placeholderText: "新密码，至少6位"
        Layout.fillWidth: true
    }
    MyTextInputSkin {
        objectName: "txt_pw2"
        field: root.view.repetition
        kind: MyTextInputSkin.Secret
        icon: "lock"
        placeholderText: "再次输入新密码"
        Layout.fillWidth: true
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        id: buttons

        okEnabled: root.view.canConfirm
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
