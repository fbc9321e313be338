import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    id: root

    required property BankerGameSettingView view

    objectName: "BankerGameSettingView"
    page: view
    title: "游戏设置"
    canGoBack: false

    component Group: SettingGroup {
        headHeight: 62
        Layout.fillHeight: true
    }
    component Line: SettingRow {
        Layout.fillHeight: true
    }
    component Divider: Rectangle {
        implicitWidth: 1
        implicitHeight: 48
        color: Theme.grid
    }
    component BaseTile: IvoryTile {
        id: tile

        property alias dice: picture.dice
        property alias name: figure.objectName
        property alias text: figure.text

        implicitHeight: 136
        hairline: Theme.ivoryLine
        hairlineInset: 6
        Layout.fillWidth: true

        WinningThrow {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            dice: 1
            size: 38
        }
        CaptionedReading {
            id: figure

            x: 12
            y: picture.y + 41
            width: tile.width - 24
            reading { color: Theme.faceRed; captionColor: Theme.ink }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        LacquerPanel {
            implicitHeight: 100
            Layout.fillWidth: true

            RowLayout {
                anchors { fill: parent; leftMargin: 22; rightMargin: 24 }
                spacing: Theme.padding

                Medallion { icon: "room"; size: 64; fill: Theme.plaque }
                Reading {
                    objectName: "lbl_state"
                    caption: "房间状态"
                    captionColor: Theme.softOnLacquer
                    text: root.view.plan.time === "" ? "" : root.view.roomSwitch.selected ? "开房中" : "已停盘"
                }
                ToggleSwitchMCForm {
                    objectName: "cb_kaiPan"
                    toggle: root.view.roomSwitch
                    Accessible.name: "开房"
                }
            }
        }
        Group {
            objectName: "cpn_time"
            icon: "calendar"
            title: "开房时间"
            actions: Edit { objectName: "btn_shijian"; subject: "开房时间"; onClicked: root.view.editTime() }

            Line {
                Layout.minimumHeight: 104

                Medallion { icon: "clock"; size: 64; Layout.leftMargin: 6 }
                ColumnLayout {
                    spacing: 0
                    Layout.leftMargin: 4

                    MyLabel {
                        objectName: "lbl_time"
                        text: root.view.plan.time || "—"
                        color: Theme.state
                        dropOffset: 2
                        font { pixelSize: Theme.titleSize; bold: true }
                        Layout.fillWidth: true
                        Layout.preferredHeight: 48
                    }
                    MyLabel {
                        objectName: "lbl_week"
                        text: root.view.plan.week
                        color: Theme.day
                        dropAlpha: 0
                        font.pixelSize: Theme.bodySize
                        Layout.fillWidth: true
                        Layout.preferredHeight: 36
                    }
                }
            }
        }
        Group {
            objectName: "cpn_winLost"
            icon: "trend"
            title: "输赢计划"
            actions: Edit { objectName: "btn_qian"; subject: "输赢计划"; onClicked: root.view.editWinLost() }

            Line {
                Medallion { icon: "plus"; fill: Theme.red; Layout.leftMargin: 12 }
                Reading { objectName: "lbl_maxWin"; caption: "最大赢分"; text: root.view.plan.maxWin; Layout.leftMargin: 10 }
                Divider {}
                Medallion { icon: "minus"; fill: Theme.jade; Layout.leftMargin: 12 }
                Reading { objectName: "lbl_maxLost"; caption: "最大输分"; text: root.view.plan.maxLost; Layout.leftMargin: 10 }
            }
        }
        Group {
            objectName: "cpn_bets"
            icon: "dice"
            title: "下分设置"
            actions: Edit { objectName: "btn_xiazhu"; subject: "下分设置"; onClicked: root.view.editBets() }

            Line {
                spacing: 4

                CaptionedReading { objectName: "lbl_betTime"; text: root.view.bets.betTime }
                Divider {}
                CaptionedReading { objectName: "lbl_maxPay"; text: root.view.bets.maxPay }
                Divider {}
                CaptionedReading { objectName: "lbl_maxBet"; text: root.view.bets.maxBet }
            }
            SettingRow {
                spacing: Theme.gap
                Layout.leftMargin: -4
                Layout.bottomMargin: Theme.gap

                BaseTile { name: "lbl_singlePay"; dice: 1; text: root.view.bets.singlePay }
                BaseTile { name: "lbl_multiPay"; dice: 2; text: root.view.bets.multiPay }
                BaseTile { name: "lbl_baoPay"; dice: 3; text: root.view.bets.baoPay }
            }
        }
    }

    component Edit: BtnSkin7 {
        // What it edits, for a screen reader.
        property string subject

        width: 104
        height: 50
        text: "修改"
        font.pixelSize: Theme.bodySize
        Accessible.name: text + subject
    }
}
