pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Records

TallyList {
    id: root

    required property BankerAttendMemberGrid grid

    objectName: "BankerAttendMemberGrid"
    listView.objectName: "cpn_dataGroup"
    subject: "玩家"
    emptyText: "暂无玩家下分"
    rows: grid.rows
    total: grid.total

    delegate: AttendMemerItem {
        frame: root
        onOpenRequested: root.grid.openBettor(index)
    }
}
