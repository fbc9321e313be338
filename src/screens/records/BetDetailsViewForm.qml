import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property BetDetailsView view

    objectName: "BetDetailsView"
    page: view
    title: "下分明细"

    ColumnLayout {
        objectName: "cpn_detail"
        anchors.fill: parent
        spacing: 10

        ZoneStakePanel {
            title: "单一"
            zones: root.view.faceZones
            Layout.preferredHeight: 244
        }
        ZoneStakePanel {
            title: "串Q"
            zones: root.view.pairZones
            Layout.preferredHeight: 510
        }
    }
}
