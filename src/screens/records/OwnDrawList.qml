pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Records

// A table of the account's own rounds, the banker's or the player's.
ListFrame {
    id: root

    anchors.fill: parent
    emptyText: "暂无开奖记录"
    columns: [
        { title: "时间", share: 106 },
        { title: "局号", share: 130 },
        { title: "开奖", share: 190 },
        { title: "输赢", share: 186, align: Text.AlignRight }
    ]

    delegate: KaiJiangItem1 { frame: root }
}
