import QtQuick
import Marivend.Kit

// An icon on a round, gold-rimmed seal.
Plate {
    id: root

    property alias icon: picture.icon
    property alias tint: picture.tint
    property real size: 52

    implicitWidth: size
    implicitHeight: size
    fill: Theme.lacquer
    rim: Theme.gold
    rimWidth: 2
    radius: size / 2

    Icon {
        id: picture

        anchors.centerIn: parent
        size: Math.round(root.size * 0.29) * 2
        tint: Theme.state
    }
}
