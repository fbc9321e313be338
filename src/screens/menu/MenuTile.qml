import QtQuick
import Marivend.Kit

// One entry of a menu: its picture and its caption on an ivory tile.
MyBaseButton {
    id: root

    property string hint
    readonly property real pictureSize: Math.round(Math.max(0, Math.min(width - 56, height - 112, 168)))
    // How far the tile has gone down into its shadow.
    readonly property real travel: down ? 3 : 0

    // The tiles that show share their row evenly.
    width: parent ? (parent.width + Theme.gap) / Math.max(1, parent.visibleChildren.length) - Theme.gap : 0
    height: parent?.height ?? 0
    horizontalPadding: (width - pictureSize) / 2
    topPadding: Math.round((height - pictureSize - 84) / 2) + travel
    bottomPadding: height - topPadding - pictureSize
    topInset: travel
    Accessible.name: text
    onPressed: Ui.playButton()

    background: IvoryTile {
        fill: root.down ? Theme.win : Theme.ivory
        radial: root.down
        hairline: Qt.alpha(Theme.ivoryLine, 0.8)
        shadow: 4 - root.travel
    }

    // A tile that has taken over the room of hidden ones fills it with clouds.
    Cloud { x: root.leftPadding - width - 24 }
    Cloud { x: root.width - root.rightPadding + 24; mirror: true }
    Column {
        x: Theme.padding
        y: root.topPadding + root.pictureSize + 2
        width: root.width - 2 * x

        InkLabel {
            width: parent.width
            text: root.text
            font { family: Theme.serif; pixelSize: 32; bold: true; letterSpacing: 1 }
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
        InkLabel {
            width: parent.width
            text: root.hint
            color: Theme.softInk
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
        }
    }

    component Cloud: Art {
        y: Math.round(parent.height / 2) - height
        width: 160
        height: 72
        visible: parent.width > 560
        name: "ornament/cloud"
        tint: Theme.softInk
    }
}
