import QtQuick
import Marivend.Kit

ModalCover {
    id: root

    required property IndicatorWin view

    objectName: "ReconnectWin"
    color: Theme.busyDim
    Accessible.role: Accessible.Indicator
    Accessible.name: "正在重新连接"

    Well {
        objectName: "cpn_busy"
        anchors.centerIn: parent
        width: 141
        height: 186
        radius: Theme.dialogRadius

        Spinner { x: 20; y: 18 }
        Icon {
            x: 48
            y: 126
            size: 44
            drawnSize: Qt.size(size / Ui.scaleX, size / Ui.scaleY)
            icon: "signal"
            tint: Theme.state

            SequentialAnimation on opacity {
                running: root.visible
                loops: Animation.Infinite

                NumberAnimation { to: 0.3; duration: 500; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
            }
        }
    }
}
