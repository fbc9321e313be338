import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

DialogFrame {
    id: root

    required property SetGameWinLostWin view

    objectName: "SetGameWinLostWin"
    dialog: view
    title: "输赢计划"

    AmountRow { name: "txt_maxWin"; caption: "最大赢分"; field: root.view.maxWin }
    AmountRow { name: "txt_maxLost"; caption: "最大输分"; field: root.view.maxLost }
    InkLabel {
        text: "输赢达到计划的分数时，房间自动停盘"
        color: Theme.softInk
        font.pixelSize: Theme.captionSize
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
    DialogButtons {
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
