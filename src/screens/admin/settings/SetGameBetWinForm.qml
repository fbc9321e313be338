import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

DialogFrame {
    id: root

    required property SetGameBetWin view
    readonly property real captionWidth: 184

    objectName: "SetGameBetWin"
    dialog: view
    title: "下分设置"

    component StepperRow: FormRow {
        id: row

        property alias name: control.objectName
        required property NumberSelectter stepper

        Layout.minimumHeight: 62

        NumberSelectterForm {
            id: control

            stepper: row.stepper
            Layout.fillWidth: true
            Accessible.name: row.caption
        }
    }

    StepperRow { name: "ns_bt"; caption: "下分时长(秒)"; captionWidth: root.captionWidth; stepper: root.view.betTime }
    AmountRow { name: "txt_mpg"; caption: "房主最大输分"; captionWidth: root.captionWidth; field: root.view.maxPay }
    AmountRow { name: "txt_mb"; caption: "区域最大下分"; captionWidth: root.captionWidth; field: root.view.maxBet }
    SettingRule { color: Theme.ivoryLine; Layout.topMargin: 6 }
    StepperRow { name: "ns_sp"; caption: "单一基数"; captionWidth: root.captionWidth; stepper: root.view.singleBase }
    StepperRow { name: "ns_mp"; caption: "串Q基数"; captionWidth: root.captionWidth; stepper: root.view.pairBase }
    StepperRow { name: "ns_bp"; caption: "爆Q基数"; captionWidth: root.captionWidth; stepper: root.view.blastBase }
    DialogButtons {
        Layout.topMargin: Theme.gap
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
