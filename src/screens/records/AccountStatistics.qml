import QtQuick
import Marivend.Records

// The body of one player's statistics.
TabbedBody {
    id: root

    required property CaiWuView view

    trailing: ["还取记录"]
    selectedIndex: view.selectedIndex
    onSelectRequested: index => view.selectTab(index)

    DayList { objectName: "cpn_dataGroup"; view: root.view }
}
