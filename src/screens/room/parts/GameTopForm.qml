import QtQuick
import Marivend.Kit
import Marivend.Room

// The player's top bar.
BaseTop {
    id: root

    required property GameTop bar
    property bool showsBanker: false

    signal functionsRequested

    height: 88

    GildedText {
        x: 16
        y: 10
        visible: !root.showsBanker
        text: "鱼虾蟹"
        font { family: Theme.serif; pixelSize: 34; bold: true }
        ink: Theme.goldInk
    }
    Grid {
        x: 16
        y: 6
        visible: root.showsBanker
        columns: 2

        MyLabel { objectName: "lbl_bun"; text: "房主:"; font.pixelSize: 20 }
        MyLabel { objectName: "lbl_bankerUN"; width: 86; text: root.bar.bankerName; font.pixelSize: 20 }
        MyLabel { objectName: "lbl_btr"; text: "输赢:"; font.pixelSize: 20 }
        MyLabel { objectName: "lbl_tr"; width: 86; text: root.bar.bankerResult; font.pixelSize: 20 }
    }
    Art { x: plaque.x - 88; y: 18; width: 80; height: 36; name: "ornament/cloud" }
    Art { x: plaque.x + plaque.width + 8; y: 18; width: 80; height: 36; name: "ornament/cloud"; mirror: true }
    Plaque {
        id: plaque

        x: Math.round((root.width - width) / 2)
        y: 11
        width: 166

        MyLabel {
            objectName: "lbl_inning"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14; bottomMargin: 3 }
            text: root.bar.inning + "局"
            color: Theme.state
            font { pixelSize: 32; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
    BtnSkin2 {
        objectName: "btn_function"
        x: root.width - width - 12
        y: 11
        width: 114
        text: "功能"
        onClicked: root.functionsRequested()
    }
}
