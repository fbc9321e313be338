import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Admin

ViewFrame {
    id: root

    required property BankerYingKuiView view
    readonly property bool winning: view.zhuangKuang.value > 0

    objectName: "BankerYingKuiView"
    page: view
    title: "盈亏状况"

    ColumnLayout {
        objectName: "cpn_body"
        anchors.fill: parent
        spacing: 12

        LacquerPanel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 284

            Column {
                anchors.centerIn: parent
                width: parent.width - 96
                spacing: Theme.gap

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 56
                    icon: "crown"
                    tint: Theme.state
                }
                Title {
                    width: parent.width
                    text: "房主盈亏"
                }
                IvoryTile {
                    width: parent.width
                    height: 108
                    fill: root.winning ? Theme.win : Theme.ivory
                    radial: root.winning
                    hairline: root.winning ? Qt.alpha(Theme.faceRed, 0.7) : Theme.ivoryLine

                    Art { anchors { fill: parent; margins: 10 } name: "ornament/rays"; visible: root.winning }
                    InkLabel {
                        objectName: "lbl_zhuangKuang"
                        anchors { fill: parent; leftMargin: 24; rightMargin: 24; bottomMargin: Theme.gap }
                        text: root.view.zhuangKuang.text
                        color: Qt.darker(Theme.amountColor(root.view.zhuangKuang.value, Theme.ink), 1.2)
                        font { pixelSize: 60; bold: true }
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }
        }
        RowLayout {
            spacing: 12
            Layout.preferredHeight: 484

            YingKuiCard {
                title: "赢分玩家"
                emblem { icon: "plus"; fill: Theme.red }
                count { objectName: "lbl_zhengHuiYuan"; text: root.view.zhengHuiYuan }
                sum { objectName: "lbl_zhengZiCan"; text: root.view.zhengZiCan.text }
                sign: root.view.zhengZiCan.value
                button { objectName: "btn_win"; onClicked: root.view.showWinners() }
            }
            YingKuiCard {
                title: "输分玩家"
                emblem { icon: "minus"; fill: Theme.jade }
                count { objectName: "lbl_fuHuiYuan"; text: root.view.fuHuiYuan }
                sum { objectName: "lbl_fuZiCan"; text: root.view.fuZiCan.text }
                sign: root.view.fuZiCan.value
                button { objectName: "btn_lost"; onClicked: root.view.showLosers() }
            }
        }
    }
}
