pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

ViewFrame {
    id: root

    required property BankerOnlineMemberView view

    objectName: "BankerOnlineMemberView"
    page: view
    title: "在线玩家"

    ListFrame {
        id: list

        objectName: "cpn_dataGroup"
        anchors.fill: parent
        columns: [
            { title: "称呼", share: 5, align: Text.AlignLeft },
            { title: "账号", share: 4, align: Text.AlignLeft },
            { title: "可用分数", share: 4, align: Text.AlignRight }
        ]
        rows: root.view.players
        emptyText: "房间里暂时没有玩家"

        delegate: ListRow {
            id: row

            required property string name
            required property string account
            required property string usable

            Icon {
                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                size: 32
                icon: "user"
            }
            ListCell { objectName: "lbl_name"; frame: list; column: 0; leftPadding: 44; text: row.name }
            ListCell { frame: list; column: 1; text: row.account; color: Theme.soft; font.pixelSize: Theme.bodySize }
            ListCell { objectName: "lbl_keyong"; frame: list; column: 2; text: row.usable; color: Theme.state; font.bold: true }
        }
    }
}
