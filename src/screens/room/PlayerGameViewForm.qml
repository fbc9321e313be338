pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

Item {
    id: root

    required property PlayerGameView view
    // What a tall or a wide canvas adds to the design size. The zones take half of the height, the gaps the rest.
    readonly property real extraHeight: height - 960
    readonly property real extraWidth: width - 640
    readonly property real headY: 94 + Math.round(extraHeight * 0.14)

    objectName: "PlayerGameView"
    anchors.fill: parent

    GameTopForm {
        objectName: "cpn_top"
        bar: root.view.top
        showsBanker: root.view.showsBanker
        onFunctionsRequested: root.view.openFunctions()
    }
    PhaseWord {
        x: 344 + root.extraWidth / 2
        y: root.headY + 7
        word: root.view.showsTable ? root.view.phaseWord : ""
    }
    BroadCastMarqueeForm {
        objectName: "cpn_marquee"
        x: Theme.margin
        y: 303 + Math.round(root.extraHeight * 0.28)
        width: root.width - 2 * x
        visible: root.view.showsTable
        marquee: root.view.marquee
    }
    TableForm {
        objectName: "cpn_table"
        anchors { fill: parent; topMargin: 348 + Math.round(root.extraHeight * 0.4); bottomMargin: 107 + Math.round(root.extraHeight * 0.1) }
        table: root.view.table
        showsZones: root.view.showsTable
    }
    PlayerInfoForm {
        objectName: "cpn_playerInfo"
        x: Theme.margin
        y: root.height - 102 - Math.round(root.extraHeight * 0.05)
        width: root.width - 2 * x
        info: root.view.playerInfo
    }
    DiceBoxForm {
        id: diceBox

        function between(small: real, grown: real): real {
            return small + (grown - small) * root.view.growth;
        }

        objectName: "cpn_diceBox"
        x: between(402 + root.extraWidth, 13 + root.extraWidth / 2)
        y: between(root.headY, 130 + Math.round(root.extraHeight / 2))
        width: between(221, 610)
        height: between(202, 560)
        box: root.view.diceBox
    }
    StoppedBadge {
        anchors.centerIn: diceBox
        visible: root.view.stopped
    }
    HistoryList1Form {
        property real expansion: history.expanded ? 1 : 0

        objectName: "cpn_historyList"
        x: Theme.margin
        y: root.headY
        width: 322 + (root.width - 15 - 322) * expansion
        visible: root.view.showsTable
        history: root.view.history

        Behavior on expansion { NumberAnimation { duration: 1000 } }
    }
    GameStateTipForm {
        objectName: "cpn_stateTip"
        y: 293 + Math.round(root.extraHeight * 0.28)
        width: root.width
        tip: root.view.stateTip
    }
    Repeater {
        model: root.view.betTips

        Well {
            id: tip

            required property string tip
            required property bool refusal

            anchors { centerIn: parent; verticalCenterOffset: 40 }
            width: 480
            height: 68
            radius: height / 2
            fill: [Theme.rowTotal]

            MyLabel {
                objectName: "lbl_betTip"
                anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: 3 }
                text: tip.tip
                color: tip.refusal ? Theme.refusedTip : Theme.cancelledTip
                font { pixelSize: 32; bold: true }
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.AlertMessage
            }
        }
    }
}
