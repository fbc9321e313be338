pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Admin

// A table of MemberListRows.
ListFrame {
    id: root

    property bool canDelete: true

    signal openRequested(int row)
    signal deleteRequested(int row)

    objectName: "cpn_dataGroup"
    columns: [
        { title: "玩家", share: 13 },
        { title: "可用/信用", share: 13, align: Text.AlignRight },
        { title: "删除", share: 5 }
    ]

    delegate: MemberListItem {
        frame: root
        canDelete: root.canDelete
        onOpenRequested: root.openRequested(index)
        onDeleteRequested: root.deleteRequested(index)
    }
}
