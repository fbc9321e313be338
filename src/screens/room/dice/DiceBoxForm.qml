import QtQuick
import Marivend.Kit
import Marivend.Room

// The dice box, at any size. It is drawn for one of the sizes at which it rests and scaled on the way between them,
// so it is sharp when still and nothing is drawn afresh for each step of a growing box.
Item {
    id: root

    required property DiceBox box

    // Lengths below are those of the smallest box, measured from the centre of the dial.
    readonly property real fit: Math.min(width / 221, height / 202)
    readonly property real unit: [1, 260 / 221].find(resting => fit <= resting) ?? 610 / 221
    readonly property DiceRoll roll: box.roll

    // Whole units, which the renderer copies pixel for pixel.
    function scaled(length: real): int {
        return Math.round(length * unit);
    }

    objectName: "DiceBox"

    Item {
        x: Math.round(root.width / 2)
        y: Math.round(root.height / 2 - root.fit)
        scale: root.fit / root.unit

        Art {
            id: dial

            x: -root.scaled(104)
            y: x
            width: -2 * x
            height: width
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

            Art {
                x: -root.scaled(11)
                y: -root.scaled(95)
                width: -2 * x
                height: root.scaled(32)
                drawnSize: Qt.size(1.5 * width, 1.5 * height)
                name: "table/pointer"
            }
        }

        // The tray and the cup swing together.
        Item {
            x: root.scaled(9 * root.roll.shake)
            y: -root.scaled(7 * Math.abs(root.roll.shake))
            rotation: 11 * root.roll.shake

            Art {
                x: -root.scaled(57)
                y: root.scaled(18.7)
                width: -2 * x
                height: root.scaled(33.4)
                visible: dish.opacity < 1
                name: "table/tray"
            }

            // The picture has a margin of 4 around the dish's outline, and room for its foot below.
            Art {
                id: dish

                x: -root.scaled(84)
                y: root.scaled(root.roll.dish.y - 4)
                width: -2 * x
                height: root.scaled(160)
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

            Art {
                objectName: "cup"
                x: root.scaled(-45.6 + 16 * root.roll.reveal)
                y: root.scaled(-55.8 - 84 * root.roll.reveal)
                width: root.scaled(91.2)
                height: root.scaled(98.8)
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
