import QtQuick
import Marivend.Kit
import Marivend.Admin

// One member of a MemberList. A stopped member's row is washed red and has a lock for a badge.
ListRow {
    id: root

    required property ListFrame frame
    required property string name
    required property string keyong
    required property bool stopped
    property bool canDelete: true

    signal openRequested
    signal deleteRequested

    Accessible.role: Accessible.ListItem
    Accessible.name: name
    Accessible.description: stopped ? "已停用" : ""
    Accessible.onPressAction: openRequested()

    Rectangle {
        objectName: "cpn_bg"
        anchors { fill: parent; bottomMargin: 1 }
        color: root.stopped ? Qt.alpha(Theme.totalLabel, 0.13) : "transparent"
    }
    RowPress { onClicked: root.openRequested() }
    Medallion {
        id: badge

        x: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        size: 54
        icon: root.stopped ? "lock" : "user"
        tint: root.stopped ? Theme.rowB : Theme.state
        fill: root.stopped ? Theme.disabled : Theme.jade
        rim: root.stopped ? Theme.disabled : Theme.gold
    }
    MyLabel {
        objectName: "lbl_name"
        x: badge.x + badge.width + 14
        width: root.frame.edges[1] - x
        height: root.height
        text: root.name
        color: root.stopped ? Theme.disabled[0] : Theme.text
        dropAlpha: 0
    }
    ListCell {
        objectName: "lbl_keyong"
        frame: root.frame
        column: 1
        text: root.keyong
        color: root.stopped ? Theme.disabled[0] : Theme.state
        font { pixelSize: Theme.buttonSize; bold: true }
    }
    // A disabled button would let a tap through to the row.
    MouseArea { anchors.fill: deleteButton }
    DeleteBtn {
        id: deleteButton

        objectName: "btn_del"
        x: Math.round((root.frame.edges[2] + root.frame.edges[3] - width) / 2)
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.canDelete
        opacity: enabled ? 1 : 0.25
        onClicked: root.deleteRequested()
    }
}
