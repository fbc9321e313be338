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
    RowLayout {
        spacing: 0
        Layout.topMargin: Theme.gap

        Repeater {
            model: ["周一", "周二", "周三", "周四", "周五", "周六", "周日"]

            // The name over a box ticks it too.
            MouseArea {
                id: cell

                required property int index
                required property string modelData
                readonly property int day: (index + 1) % 7

                implicitHeight: 96
                Layout.fillWidth: true
                onClicked: root.view.toggleDay(day)

                InkLabel {
                    width: cell.width
                    height: 40
                    text: cell.modelData
                    color: box.checked ? Theme.ink : Theme.softInk
                    font { pixelSize: Theme.bodySize; bold: box.checked }
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
                CbSkin1 {
                    id: box

                    objectName: "cpn_w" + cell.day
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                    checked: root.view.days[cell.day]
                    Accessible.name: cell.modelData
                    onToggled: root.view.toggleDay(cell.day)
                }
            }
        }
    }
    MessageLine { dialog: root.view }
    DialogButtons {
        onOkRequested: root.view.confirm()
        onCancelRequested: root.view.close()
    }
}
