import QtQuick
import Marivend.Kit

// A title, a picture in a frame of felt, and two lines under it. The children are the picture, on 560 x 440.
Item {
    id: root

    default property alias picture: frame.data
    property alias title: heading.text
    property alias words: caption.text

    width: 640
    height: 760

    children: [
        GildedText {
            id: heading

            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            font { family: Theme.serif; pixelSize: 50; bold: true; letterSpacing: 4 }
            ink: Theme.goldInk
        },
        Plate {
            id: frame

            x: 40
            y: 96
            width: 560
            height: 446
            radius: Theme.dialogRadius
            fill: Theme.felt
            radial: true
            rim: Theme.gold
            rimWidth: 4
            shadow: 6
            hairline: Qt.alpha(Theme.hairline, 0.5)
            hairlineInset: 13

            TiledArt {
                anchors { fill: parent; margins: 14; bottomMargin: 20 }
                name: "ornament/scales"
                opacity: 0.05
            }
        },
        MyLabel {
            id: caption

            x: 30
            y: 560
            width: 580
            color: Theme.skyText
            font.pixelSize: Theme.buttonSize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    ]
}
