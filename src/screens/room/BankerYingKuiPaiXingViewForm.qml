pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

ViewFrame {
    id: root

    required property BankerYingKuiPaiXingView view

    objectName: "BankerYingKuiPaiXingView"
    page: view
    title: "本局排行"

    MyButtonBarSkin2 {
        id: tabs

        objectName: "cpn_topBtnBar"
        width: parent.width
        captions: ["赢家排行", "输家排行"]
        selectedIndex: root.view.type
        onSelectRequested: index => root.view.chooseTab(index)
    }
    ListFrame {
        id: list

        objectName: "cpn_dataGroup"
        anchors { fill: parent; topMargin: tabs.height + 10 }
        columns: [
            { title: "名次", share: 2 },
            { title: "玩家", share: 5, align: Text.AlignLeft },
            { title: root.view.amountHeader, share: 4, align: Text.AlignRight }
        ]
        rows: root.view.players
        emptyText: "本局暂无玩家上榜"
        footerHeight: 64
        delegate: YingKuiItem { frame: list }

        Rectangle {
            y: list.height - list.footerHeight
            width: list.width
            height: 1.5
            color: Theme.hairline
        }
        MyLabel {
            objectName: "lbl_memberCount"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: list.footerHeight
            text: root.view.memberCount
            color: Theme.state
            font { pixelSize: Theme.bodySize; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
