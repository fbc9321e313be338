import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    id: root

    required property BankerMemberManageView view

    objectName: "BankerMemberManageView"
    page: view
    title: "玩家管理"
    canGoBack: false

    actions: BtnSkin2 {
        objectName: "btn_tongBu"
        width: 100
        text: "同步"
        onClicked: root.view.tongBu()
    }

    ColumnLayout {
        objectName: "cpn_ctn"
        anchors.fill: parent
        spacing: 10

        TopButtonBarSkin {
            objectName: "cpn_topBtnBar"
            captions: ["玩家列表", "添加玩家", "盈亏状况"]
            selectedIndex: root.view.tab
            Layout.fillWidth: true
            onSelectRequested: index => root.view.selectTab(index)
        }
        RowLayout {
            spacing: Theme.gap

            Well {
                Layout.preferredWidth: 184
                Layout.preferredHeight: 64
                Layout.alignment: Qt.AlignTop

                MyLabel {
                    objectName: "lbl_memberNum"
                    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    text: root.view.memberNum
                    color: Theme.state
                    font { pixelSize: Theme.bodySize; bold: true }
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            SearchRow {
                field: root.view.searchText
                prompt: "账号或昵称"
                onSearchRequested: root.view.search()
            }
        }
        MemberList {
            rows: root.view.rows
            emptyText: root.view.hasMembers ? "没有找到玩家" : "暂无玩家"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onOpenRequested: row => root.view.openMember(row)
            onDeleteRequested: row => root.view.deleteMember(row)
        }
    }
}
