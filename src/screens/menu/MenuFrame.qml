pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Menu

// A function menu: who is logged in, two rows of tiles that close up over the hidden ones, and the sound switch.
ViewFrame {
    id: root

    required property FunctionView menu
    required property string role
    property alias upperRow: upper.data
    property alias lowerRow: lower.data

    page: menu
    title: "功能"
    canGoBack: menu.pushed

    Column {
        id: column

        readonly property real rowHeight: Math.floor((height - banner.height - sound.height - 3 * spacing) / 2)

        anchors.fill: parent
        spacing: 10

        Banner {
            id: banner

            width: column.width
            height: Math.round(root.height * 0.19)
            picture: "menu/account"
            heading: root.menu.userName
            note: root.menu.trial ? root.role + " · 试玩中" : root.role + " · 祝您好运连连"
            trailingWidth: 172
            hasCloud: false

            Item {
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 156
                height: 112

                CoveredCup { x: 8; size: 112 }
                DieFace { x: 104; y: 54; size: 48; face: 1; rotation: 12 }
                DieFace { x: -8; y: 68; size: 42; face: 3; rotation: -14 }
            }
        }
        Row { id: upper; width: column.width; height: column.rowHeight; spacing: Theme.gap }
        Row { id: lower; width: column.width; height: column.rowHeight; spacing: Theme.gap }
        Well {
            id: sound

            width: column.width
            height: 96

            Icon { x: 26; anchors.verticalCenter: parent.verticalCenter; icon: "speaker"; tint: Theme.state }
            MyLabel { x: 82; height: parent.height; text: "游戏音效"; font.bold: true }
            MCLoader {
                objectName: "mcl"
                anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                source: ToggleSwitchMCForm { toggle: root.menu.soundSwitch; Accessible.name: "游戏音效" }
            }
        }
    }
}
