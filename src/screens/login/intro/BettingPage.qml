pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

IntroPage {
    title: "轻点下分 长按取消"
    words: "先选一枚筹码，再点想押的图案。\n按住图案两秒，就能收回这一区的下分。"

    Gesture {
        x: 40
        picture: "faces/yu"
        caption: "轻点 · 下分"

        Art { x: 112; y: 96; width: 60; height: 60; name: "table/chip" }
        Art { x: 112; y: 86; width: 60; height: 60; name: "table/chip" }
    }
    Gesture {
        x: 292
        picture: "faces/xie"
        caption: "长按 · 取消"

        Plate { x: 103; y: 78; width: 76; height: 76; radius: 38; fill: [Qt.alpha(Theme.halo, 0.6)]; rim: Theme.red; rimWidth: 5 }
    }
    Row {
        x: 50
        y: 322
        spacing: 5

        Repeater {
            model: ["1", "5", "10", "50", "100"]

            Art {
                id: chip

                required property int index
                required property string modelData

                y: index === 2 ? -18 : 0
                width: 88
                height: 88
                name: "table/chip"

                InkLabel {
                    width: 88
                    height: 84
                    text: chip.modelData
                    color: Theme.chipFigure
                    font { pixelSize: Theme.bodySize; bold: true }
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    // A zone with a finger on it; the children lie under the finger.
    component Gesture: IvoryTile {
        id: zone

        property alias picture: face.name
        property alias caption: words.text

        y: 38
        width: 228
        height: 196
        hairline: Theme.ivoryLine

        Art { id: face; x: 24; y: 18; width: 150; height: 150 }
        Icon { x: 105; y: 114; z: 1; size: 100; icon: "hand"; tint: Theme.shade }
        Icon { x: 102; y: 110; z: 1; size: 100; icon: "hand"; tint: Theme.faceBlue }
        MyLabel {
            id: words

            y: 210
            width: zone.width
            color: Theme.state
            font { pixelSize: Theme.buttonSize; bold: true }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
