import QtQuick
import Marivend.Kit

// A face on its ivory die; a blank die for a number that is no face.
Plate {
    id: root

    property int face: 0
    property real size: 64

    width: size
    height: size + shadow
    radius: size * 0.18
    fill: Theme.ivory
    rim: ["white", Theme.ivoryLine]
    rimWidth: Math.max(1, size / 40)
    shadow: Math.round(size / 20)

    Art {
        x: Math.round(root.size * 0.07)
        y: x
        width: root.size - 2 * x
        height: width
        drawnSize: Qt.size(width, width)
        name: Ui.faceArt(root.face)
    }
}
