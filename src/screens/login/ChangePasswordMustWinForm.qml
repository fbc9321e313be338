import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Login

DialogFrame {
    id: root

    required property ChangePasswordMustWin view

    objectName: "ChangePasswordMustWin"
    dialog: view
    title: "修改密码"

    InkLabel {
        text: "为了账号安全，请先设置新密码"
        font { pixelSize: Theme.buttonSize; bold: true }
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    NewPasswordRows {
        view: root.view
        cancellable: false
    }
}
