import QtQuick
import Marivend.Kit

// The seal that hangs over the dice box while the room is stopped.
Plaque {
    objectName: "lbl_tingpan"
    width: 176
    height: 76
    rimWidth: 3
    hairline: Qt.alpha(Theme.hairline, 0.5)
    hairlineInset: 7
    Accessible.role: Accessible.StaticText
    Accessible.name: "停盘"

    GildedText {
        anchors.centerIn: parent
        text: "停盘"
        font { family: Theme.serif; pixelSize: 42; bold: true; letterSpacing: 10 }
        ink: Theme.goldInk
    }
}
