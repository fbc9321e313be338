import QtQuick
import Marivend.Kit
import Marivend.Room

Item {
    id: root

    required property BankerGameView view
    // What a tall or a wide canvas adds to the design size, which for a banker ends above the bottom bar.
    readonly property real extraHeight: height - 872
    readonly property real extraWidth: width - 640

    objectName: "BankerGameView"
    anchors.fill: parent

    BankerGameTopForm {
        objectName: "cpn_top"
        bar: root.view.top
    }
    RoundFacts {
        id: facts

        objectName: "cpn_detail"
        x: Theme.margin
        y: 96 + Math.round(root.extraHeight * 0.04)
        width: 306 + root.extraWidth
        height: 146 + Math.round(root.extraHeight * 0.28)
        view: root.view
    }
    DiceShowForm {
        id: diceShow

        anchors { left: facts.left; right: facts.right; top: facts.bottom; topMargin: 5 }
        show: root.view.diceShow
    }
    PhaseWord {
        x: 322 + root.extraWidth
        anchors.verticalCenter: diceBox.verticalCenter
        word: root.view.phaseWord
    }
    DiceBoxForm {
        id: diceBox

        objectName: "cpn_diceBox"
        x: 360 + root.extraWidth
        y: 98 + Math.round(root.extraHeight * 0.18)
        width: 260
        height: 240
        box: root.view.diceBox
    }
    StoppedBadge {
        anchors.centerIn: diceBox
        visible: root.view.stopped
    }
    BroadCastMarqueeForm {
        id: notice

        objectName: "cpn_marquee"
        x: Theme.margin
        y: diceShow.y + diceShow.height + 9 + Math.round(root.extraHeight * 0.04)
        width: root.width - 2 * x
        marquee: root.view.marquee
    }
    PoolTable {
        objectName: "cpn_table"
        anchors { fill: parent; margins: Theme.margin; topMargin: notice.y + notice.height + 10; bottomMargin: 6 }
        board: root.view.zones
    }
    GameStateTipForm {
        objectName: "cpn_stateTip"
        anchors.verticalCenter: notice.verticalCenter
        width: root.width
        tip: root.view.stateTip
    }
}
