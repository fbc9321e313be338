import QtQuick
import Marivend.Kit
import Marivend.Menu

ViewFrame {
    id: root

    required property FanKuiResponds view

    objectName: "FanKuiResponds"
    page: view
    title: "客服回复"
    topBarName: "btop"

    ListFrame {
        objectName: "group"
        anchors.fill: parent
        fill: Theme.well
        rows: root.view.rows
        emptyText: "暂无反馈"
        listView.spacing: 10
        delegate: FeedbackListItem {}
    }
}
