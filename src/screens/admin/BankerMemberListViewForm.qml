import QtQuick
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    id: root

    required property BankerMemberListView view

    objectName: "BankerMemberListView"
    page: view
    title: view.title

    MemberList {
        anchors.fill: parent
        rows: root.view.rows
        emptyText: "暂无" + root.view.title
        canDelete: false
        onOpenRequested: row => root.view.openMember(row)
    }
}
