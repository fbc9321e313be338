pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

// The banker's table: the room's pool on each of the 21 zones.
Item {
    id: root

    required property ZoneBoard board
    readonly property real faceHeight: Math.round(height * 0.127)
    readonly property real pairsTop: 2 * (faceHeight + 4) + 18

    Repeater {
        model: root.board.faceZones

        ZoneTile {
            id: faceTile

            required property string poolLabel

            board: root.board
            x: Math.round(index % 3 * (root.width + Theme.gap) / 3)
            y: Math.floor(index / 3) * (height + 4)
            width: Math.floor((root.width - 2 * Theme.gap) / 3)
            height: root.faceHeight

            Art {
                id: picture

                x: 10
                y: Math.round((faceTile.height - 3 - height) / 2)
                width: Math.min(faceTile.height - 11, 60)
                height: width
                name: Ui.faceArt(faceTile.code)
            }
            InkLabel {
                id: seal

                x: picture.x + picture.width + 6
                height: faceTile.height - 5
                text: faceTile.name
                color: faceTile.hue
                font { family: Theme.serif; pixelSize: 20; bold: true }
            }
            InkLabel {
                objectName: faceTile.poolLabel
                anchors { left: seal.right; right: parent.right; leftMargin: 4; rightMargin: 14 }
                height: faceTile.height - 5
                text: faceTile.amount
                color: faceTile.shines ? Theme.chipFigure : Theme.ink
                font.bold: true
                horizontalAlignment: Text.AlignRight
            }
        }
    }
    Rectangle {
        x: 60
        y: root.pairsTop - 12
        width: root.width - 120
        height: 1
        color: Qt.alpha(Theme.hairline, 0.3)

        Art { anchors.centerIn: parent; width: 12; height: 12; name: "ornament/diamond" }
    }
    Repeater {
        model: root.board.pairZones

        ZoneTile {
            id: pairTile

            required property string poolLabel

            board: root.board
            x: Math.round(index % 5 * (root.width + 7) / 5)
            y: root.pairsTop + Math.floor(index / 5) * (height + 5)
            width: Math.floor((root.width - 28) / 5)
            height: Math.floor((root.height - root.pairsTop - 10) / 3)

            Row {
                // The pictures move up to make room for a pool.
                property real lift: pill.visible ? 16 : 0

                x: Math.round((pairTile.width - width) / 2)
                y: Math.round((pairTile.height - 3 - height) / 2) - lift
                spacing: -3

                Behavior on lift { NumberAnimation { duration: Theme.quick } }

                Repeater {
                    model: pairTile.faces

                    Art {
                        required property int modelData

                        width: 56
                        height: 56
                        name: Ui.faceArt(modelData)
                    }
                }
            }
            Plate {
                id: pill

                x: 9
                y: pairTile.height - height - 11
                width: pairTile.width - 2 * x
                height: 27
                visible: pairTile.amount !== ""
                fill: pairTile.shines ? Theme.red : Theme.well

                MyLabel {
                    objectName: pairTile.poolLabel
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8; bottomMargin: 2 }
                    text: pairTile.amount
                    color: Theme.state
                    font { pixelSize: Theme.captionSize; bold: true }
                    horizontalAlignment: Text.AlignHCenter
                    dropAlpha: 0
                }
            }
        }
    }
}
