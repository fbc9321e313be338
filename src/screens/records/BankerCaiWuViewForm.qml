import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property BankerCaiWuView view

    objectName: "BankerCaiWuView"
    page: view
    title: "历史记录"
    canGoBack: false

    TabbedBody {
        leading: ["今日玩家"]
        trailing: ["开奖", "交接"]
        selectedIndex: root.view.selectedIndex
        onSelectRequested: index => root.view.selectTab(index)

        Well {
            anchors.fill: parent
            visible: root.view.body === BankerCaiWuView.Nothing
            fill: [Theme.rowA]
        }
        BankerAttendMemberGridForm {
            visible: root.view.body === BankerCaiWuView.Bettors
            grid: root.view.bettors
        }
        DayList {
            objectName: "cpn_list"
            visible: root.view.body === BankerCaiWuView.Days
            view: root.view
        }
        OwnDrawList {
            objectName: "BankerKaiJiangGrid"
            visible: root.view.body === BankerCaiWuView.Draws
            rows: root.view.draws
        }
    }
}
