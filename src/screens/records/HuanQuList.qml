pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Records

// A table of score given and taken.
ListFrame {
    id: root

    objectName: "cpn_dataGroup"
    anchors.fill: parent
    columns: [
        { title: "时间", share: 120 },
        { title: "方式", share: 112 },
        { title: "分数", share: 190, align: Text.AlignRight },
        { title: "结果", share: 190, align: Text.AlignRight }
    ]

    delegate: HuanQuItem { frame: root }
}
