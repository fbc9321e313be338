import QtQuick
import Marivend.Kit

Art {
    id: root

    // The roles of CoinFace.
    required property string label
    required property int labelSize
    required property bool selectable

    width: 90
    height: 90
    name: selectable ? "table/chip" : "table/chip-grey"

    InkLabel {
        objectName: "lbl_gold"
        x: 19
        width: 52
        height: 86
        text: root.label
        color: root.selectable ? Theme.chipFigure : Theme.disabled[1]
        font { pixelSize: root.labelSize; bold: true }
        minimumPixelSize: 15
        horizontalAlignment: Text.AlignHCenter
    }
}
