import QtQuick
import Marivend.Kit
import Marivend.Room

BaseTop {
    id: root

    required property GameTop bar

    height: 88

    Figure {
        objectName: "lbl_bun"
        x: Theme.padding
        width: plaque.x - x - Theme.gap
        text: "房主:" + root.bar.bankerName
    }
    Plaque {
        id: plaque

        x: Math.round((root.width - width) / 2)
        y: 11
        width: 232

        Figure {
            objectName: "lbl_btr"
            x: 14
            y: 0
            width: plaque.width - 2 * x
            text: "输赢:" + root.bar.bankerResult
            color: Theme.state
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Figure {
        objectName: "lbl_inning"
        x: plaque.x + plaque.width + Theme.gap
        width: root.width - x - Theme.padding
        text: "第" + root.bar.inning + "局"
        horizontalAlignment: Text.AlignRight
    }

    component Figure: MyLabel {
        y: 11
        height: 52
        font { pixelSize: Theme.buttonSize; bold: true }
    }
}
