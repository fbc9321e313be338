pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// The three steps of recovery in a row, the current one in red.
RowLayout {
    id: root

    required property int current

    spacing: 0
    Layout.bottomMargin: 4

    Repeater {
        model: ["输入账号", "回答问题", "设置密码"]

        Item {
            id: step

            required property int index
            required property string modelData

            implicitHeight: 36
            opacity: index > root.current ? 0.75 : 1
            Layout.fillWidth: true

            Plate {
                x: 10
                width: 36
                height: 36
                radius: 18
                fill: step.index === root.current ? Theme.red : step.index < root.current ? Theme.jade : Theme.disabled

                MyLabel {
                    anchors.centerIn: parent
                    text: step.index + 1
                    font { pixelSize: Theme.captionSize; bold: true }
                }
            }
            InkLabel {
                x: 54
                height: 36
                text: step.modelData
                font { pixelSize: 24; bold: step.index === root.current }
            }
        }
    }
}
