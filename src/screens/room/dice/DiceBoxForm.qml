import QtQuick
import Marivend.Kit
import Marivend.Room

// The dice box, at any size. It is drawn for the size at which it rests (221, 260 or 610 wide); on the way between
// them the largest is scaled down, so it is sharp when still and nothing is drawn afresh for each step.
Item {
    id: root

    required property DiceBox box

    // Lengths below are those of the smallest box, measured from the centre of the dial.
    readonly property real fit: Math.min(width / 221, height / 202)
    readonly property real unit: isAsWideAs(221) ? 1 : isAsWideAs(260) ? 260 / 221 : 610 / 221
    readonly property DiceRoll roll: box.roll

    function isAsWideAs(length: int): bool {
        return Math.abs(fit * 221 - length) < 0.25;
    }

    // Whole units, which the renderer copies pixel for pixel.
    function scaled(length: real): int {
        return Math.round(length * unit);
    }

    objectName: "DiceBox"

    Item {
        x: Math.round(root.width / 2)
        y: Math.round(root.height / 2 - root.fit)
        scale: root.fit / root.unit

        DialArt {
            id: dial

            extent: Qt.size(208, 208)
            topEdge: -104
            unit: root.unit
            name: "table/dial"
        }

        DialTicks {
            id: ticks

            anchors.fill: dial
            visible: remaining > 0
            remaining: root.box.shiZhong.remaining
            color: Theme.state
            lastColor: Theme.lastTicks
        }

        Item {
            objectName: "pointer"
            visible: !root.roll.thrown
            rotation: ticks.sweep * (2 * ticks.remaining - 1)

            DialArt {
                extent: Qt.size(22, 32)
                topEdge: -95
                unit: root.unit
                name: "table/pointer"
            }
        }

        // The tray and the cup swing together.
        Item {
            x: root.scaled(9 * root.roll.shake)
            y: -root.scaled(7 * Math.abs(root.roll.shake))
            rotation: 11 * root.roll.shake

            DialArt {
                extent: Qt.size(114, 33.4)
                topEdge: 18.7
                unit: root.unit
                visible: dish.opacity < 1
                name: "table/tray"
            }

            // The picture has a margin of 4 around the dish's outline, and room for its foot below.
            DialArt {
                id: dish

                extent: Qt.size(168, 160)
                topEdge: root.roll.dish.y - 4
                unit: root.unit
                opacity: Math.min(1, 8 * root.roll.reveal)
                name: "table/dish"
                transform: Scale {
                    origin.x: -dish.x
                    origin.y: root.scaled(4)
                    xScale: root.roll.dish.width / 160
                    yScale: root.roll.dish.height / 144
                }
            }

            RollingDice {
                objectName: "cpn_gun"
                x: -root.scaled(100)
                y: x
                width: -2 * x
                height: width
                visible: root.roll.reveal > 0
                roll: root.roll
                unit: root.unit
                announced: root.box.resultFaces.length
                litColor: Theme.ivory[0]
                shadedColor: Theme.ivoryLine
                outlineColor: Theme.ink
                haloColor: Theme.halo
            }

            DialArt {
                objectName: "cup"
                x: root.scaled(16 * root.roll.reveal) - width / 2
                extent: Qt.size(91.2, 98.8)
                topEdge: -55.8 - 84 * root.roll.reveal
                unit: root.unit
                visible: opacity > 0
                opacity: Math.min(1, 2 * (1 - root.roll.reveal))
                scale: 1 + 0.4 * root.roll.reveal
                rotation: 22 * root.roll.reveal
                name: "table/cup"
            }
        }

        Plate {
            x: -root.scaled(43)
            y: root.scaled(54)
            width: -2 * x
            height: root.scaled(48)
            visible: !root.box.shiZhong.idle && !root.roll.thrown
            radius: root.scaled(22.5)
            fill: Theme.red
            rim: Theme.gold
            rimWidth: 2.5 * root.unit
            shadow: root.scaled(3)

            MyLabel {
                id: seconds

                objectName: "lbl_seconds"
                x: root.scaled(11)
                y: -root.scaled(2)
                width: root.scaled(46)
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                text: root.box.shiZhong.seconds
                color: Theme.state
                font.pixelSize: root.scaled(34)
                font.bold: true
                dropOffset: root.scaled(2)
            }

            MyLabel {
                x: root.scaled(58)
                y: root.scaled(15)
                text: "秒"
                color: Theme.state
                font.pixelSize: root.scaled(16)
                font.bold: true
                dropOffset: seconds.dropOffset
            }
        }

        SmallFaces {
            objectName: "restingDice"
            y: root.scaled(68)
            visible: root.box.shiZhong.idle
            faces: root.box.restingFaces
            unit: root.unit
            size: 15
        }

        SmallFaces {
            objectName: "cpn_resultBox"
            y: root.scaled(64)
            visible: faces.length > 0
            faces: root.box.resultFaces
            unit: root.unit
            size: 25
        }
    }
}
