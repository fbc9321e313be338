pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property BankerJiaoJieView view

    objectName: "BankerJiaoJieView"
    page: view
    title: "本月交接记录"

    ListFrame {
        id: table

        objectName: "cpn_dataGroup"
        anchors.fill: parent
        rows: root.view.rows
        columns: [
            { title: "时间", share: 120 },
            { title: "玩家", share: 272 },
            { title: "分数", share: 220, align: Text.AlignRight }
        ]

        delegate: JiaoJieItem { frame: table }
    }
}
