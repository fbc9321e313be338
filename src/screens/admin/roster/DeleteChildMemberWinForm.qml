import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

DialogFrame {
    id: root

    required property DeleteChildMemberWin view

    objectName: "DeleteChildMemberWin"
    dialog: view
    title: "删除玩家"

    Icon {
        size: 72
        icon: "delete"
        tint: Theme.error
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: size
        Layout.preferredHeight: size
    }
    InkLabel {
        objectName: "lbl_un"
        text: root.view.question
        wrapMode: Text.Wrap
        maximumLineCount: 5
        Layout.fillWidth: true
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        okText: "删除"
        okEnabled: root.view.canConfirm
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
