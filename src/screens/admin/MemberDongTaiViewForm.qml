pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    id: root

    required property MemberDongTaiView view

    objectName: "MemberDongTaiView"
    page: view
    title: "资料动态"

    ListFrame {
        id: table

        objectName: "cpn_dataGroup"
        anchors.fill: parent
        columns: [{ title: "日期", share: 1 }, { title: "变更内容", share: 5, align: Text.AlignLeft }]
        rows: root.view.rows
        delegate: ZiLiaoItem { frame: table }
    }
}
