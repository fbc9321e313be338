import QtQuick
import Marivend.Kit

// A gold ring that turns about a coin.
Item {
    id: root

    width: 100
    height: 100

    Art {
        anchors.fill: parent
        drawnSize: Qt.size(200 / Ui.scaleX, 200 / Ui.scaleY)
        name: "wait/ring"

        NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: root.visible }
    }
    Art {
        anchors.centerIn: parent
        width: 56
        height: 56
        drawnSize: Qt.size(width / Ui.scaleX, height / Ui.scaleY)
        name: "wait/coin"
    }
}
