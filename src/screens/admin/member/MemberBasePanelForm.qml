import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

MemberPanelFrame {
    id: root

    required property MemberBasePanel view

    editor: view
    suffix: "3"
    hasMessage: false
    inputs: [
        RowLayout {
            spacing: 28
            Layout.topMargin: Theme.gap

            NumberSelectterForm {
                objectName: "ns_p"
                stepper: root.view.stepper
                Layout.fillWidth: true
                Accessible.name: root.title
            }
            BtnSkin8 {
                objectName: "btn_ok33"
                text: "恢复默认"
                Layout.preferredWidth: 150
                onClicked: root.view.useRoomBase()
            }
        },
        InkLabel {
            text: root.view.range + "，默认即房间的基数"
            color: Theme.softInk
            font.pixelSize: Theme.captionSize
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
    ]
}
