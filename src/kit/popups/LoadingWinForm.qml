import QtQuick
import Marivend.Kit

ModalCover {
    id: root

    required property IndicatorWin view

    objectName: "LoadingWin"
    color: Theme.busyDim
    Accessible.role: Accessible.Indicator
    Accessible.name: view.message || "请稍候"

    Well {
        objectName: "cpn_busy"
        anchors.centerIn: parent
        width: 138
        height: 138
        radius: Theme.dialogRadius

        Spinner { anchors.centerIn: parent }
    }
}
