pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

DialogFrame {
    id: root

    required property SetGameTimeWin view

    objectName: "SetGameTimeWin"
    dialog: view
    title: "开房时间"

    RowLayout {
        spacing: 28

        TimeWheels { name: "cpn_st"; caption: "开始"; time: root.view.start }
        TimeWheels { name: "cpn_et"; caption: "结束"; time: root.view.end }
    }
    GridLayout {
        columns: 4
        columnSpacing: 0
        rowSpacing: 26
        Layout.topMargin: 14

        Repeater {
            model: ["周一", "周二", "周三", "周四", "周五", "周六", "周日"]

            CbSkin1 {
                required property int index
                required property string modelData
                readonly property int day: (index + 1) % 7

                objectName: "cpn_w" + day
                text: modelData
                textColor: Theme.ink
                checked: root.view.days[day]
                Layout.fillWidth: true
                onToggled: root.view.toggleDay(day)
            }
        }
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
