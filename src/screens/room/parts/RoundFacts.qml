import QtQuick
import Marivend.Kit
import Marivend.Room

// The banker's five figures of the round. The underlined ones lead to a list.
Well {
    id: root

    required property BankerGameView view

    Column {
        anchors { fill: parent; margins: 3; leftMargin: 14; rightMargin: 14 }

        Fact { name: "lbl_betGold"; caption: "下分总额"; value: root.view.betGold; color: Theme.state }
        Fact { name: "lbl_winLost"; caption: "本局输赢"; value: root.view.winLost; color: Theme.state }
        Fact { name: "lbl_playerCount"; caption: "在线人数"; value: root.view.playerCount; leads: root.view.offersLists; onChosen: root.view.openPlayers() }
        Fact { name: "lbl_winRank"; caption: "最大赢家"; value: root.view.bestWinner; leads: root.view.offersLists; onChosen: root.view.openWinners() }
        Fact { name: "lbl_lostRank"; caption: "最大输家"; value: root.view.worstLoser; leads: root.view.offersLists; onChosen: root.view.openLosers() }
    }

    component Fact: MouseArea {
        id: fact

        property alias name: label.objectName
        property alias caption: heading.text
        property alias value: label.text
        property alias color: label.color
        property bool leads: false

        signal chosen

        width: parent.width
        height: Math.floor(parent.height / 5)
        onClicked: chosen()
        Accessible.role: leads ? Accessible.Link : Accessible.StaticText
        Accessible.name: caption + value

        Rectangle {
            width: fact.width
            height: 1
            visible: fact.y > 0
            color: Qt.alpha(Theme.grid, 0.3)
        }
        MyLabel {
            id: heading

            height: fact.height - 1
            color: Theme.soft
            font.pixelSize: 20
            dropAlpha: 0
        }
        UnderLineLabel {
            id: label

            anchors { left: heading.right; right: parent.right; leftMargin: Theme.gap }
            height: fact.height - 3
            underlined: fact.leads
            font { pixelSize: 21; bold: true }
            horizontalAlignment: Text.AlignRight
            dropAlpha: 0
        }
    }
}
