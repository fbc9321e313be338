pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

DialogFrame {
    id: root

    required property TongBuWin view

    objectName: "TongBuWin"
    dialog: view
    title: "同步下级玩家"

    SearchRow {
        field: root.view.searchText
        prompt: "下级玩家的账号"
        onSearchRequested: root.view.search()
    }
    ListFrame {
        id: table

        objectName: "cpn_dataGroup"
        rows: root.view.rows
        emptyText: root.view.hasSubPlayers ? "没有找到玩家" : "暂无下级玩家"
        columns: [{ title: "账号", share: 2 }, { title: "昵称", share: 2 }, { title: "授权", share: 1 }]
        Layout.fillWidth: true
        Layout.preferredHeight: 447
        Layout.bottomMargin: Theme.gap

        delegate: TongBuListItem {
            frame: table
            onToggleRequested: root.view.toggle(index)
        }
    }
    DialogButtons {
        okText: "授权"
        onOkRequested: root.view.grant()
        onCancelRequested: root.view.close()
    }
}
