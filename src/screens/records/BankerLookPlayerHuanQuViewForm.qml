import QtQuick
import Marivend.Kit
import Marivend.Records

ViewFrame {
    id: root

    required property BankerLookPlayerHuanQuView view

    objectName: "BankerLookPlayerHuanQuView"
    page: view
    title: "还取记录·" + view.name

    TabbedBody {
        selectedIndex: root.view.selectedIndex
        onSelectRequested: index => root.view.selectTab(index)

        HuanQuList { rows: root.view.rows }
    }
}
