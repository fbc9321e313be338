import QtQuick
import Marivend.Kit
import Marivend.Login

DialogFrame {
    id: root

    required property Password3 view

    objectName: "Password3"
    dialog: view
    title: "找回密码"

    RecoverySteps { current: 2 }
    NewPasswordRows { view: root.view }
}
