pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property BankerLookPlayerKaiJiangView view

    objectName: "BankerLookPlayerKaiJiangView"
    page: view
    title: view.title

    ListFrame {
        id: table

        objectName: "cpn_dataGroup"
        anchors.fill: parent
        rows: root.view.rows
        emptyText: "暂无开奖记录"
        footerHeight: Theme.rowHeight
        columns: [
            { title: "时间", share: 88 },
            { title: "局号", share: 80 },
            { title: "开奖", share: 152 },
            { title: "下分", share: 108, align: Text.AlignRight },
            { title: "输赢", share: 180 }
        ]

        delegate: KaiJiangItem2 {
            frame: table
            onOpenRequested: root.view.openBetDetails(index)
        }

        KaijiangItemZon {
            frame: table
            result: root.view.totalResult
            sign: root.view.totalSign

            ListCell {
                objectName: "lbl_un"
                frame: table
                column: 1
                width: table.edges[4] - x
                horizontalAlignment: Text.AlignLeft
                text: root.view.name
                color: Theme.day
            }
        }
    }
}
