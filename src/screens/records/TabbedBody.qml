import QtQuick
import Marivend.Kit

// The body of a view with tabs: the tab bar, and under it whatever is put into this.
Item {
    id: root

    default property alias content: body.data
    // The tabs before and after the three periods.
    property var leading: []
    property var trailing: []
    property alias selectedIndex: bar.selectedIndex

    signal selectRequested(int index)

    anchors.fill: parent

    children: [
        TopButtonBarSkin {
            id: bar

            objectName: "cpn_topBtnBar"
            width: root.width
            captions: root.leading.concat(["本周", "上周", "本月"], root.trailing)
            onSelectRequested: index => root.selectRequested(index)
        },
        Item {
            id: body

            objectName: "cpn_body"
            anchors { fill: parent; topMargin: bar.height + 10 }
        }
    ]
}
