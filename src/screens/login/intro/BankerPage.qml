pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

IntroPage {
    id: root

    signal startRequested

    title: "自己开房 当个房主"
    words: "添加玩家、分配信用、设定开盘时间，\n每一局的下分和输赢都一目了然。"

    Art { x: 140; y: 10; width: 280; height: 280; name: "ornament/rays"; opacity: 0.4 }
    Art { x: 160; y: 197; width: 240; height: 70; name: "table/tray" }
    Art { x: 184; y: 40; width: 192; height: 208; name: "table/cup" }
    DieFace { x: 60; y: 170; size: 84; face: 5 }
    DieFace { x: 418; y: 170; size: 84; face: 6 }
    Row {
        x: 44
        y: 296
        spacing: 12

        Repeater {
            model: [["members", "玩家管理"], ["settings", "游戏设置"], ["history", "历史记录"]]

            LacquerPanel {
                id: entry

                required property var modelData

                width: 149
                height: 110
                hairlineInset: 6

                Icon { x: 50; y: 14; size: 48; icon: entry.modelData[0]; tint: Theme.state }
                MyLabel {
                    y: 62
                    width: entry.width
                    text: entry.modelData[1]
                    font { pixelSize: 24; bold: true }
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
    BtnSkin1 {
        objectName: "btn_start"
        x: 130
        y: 574
        width: 300
        text: "开始游戏"
        onClicked: root.startRequested()
    }
}
