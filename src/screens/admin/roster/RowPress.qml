import QtQuick
import Marivend.Kit

// Makes a whole row one target, lit while a finger is on it.
MouseArea {
    id: root

    anchors.fill: parent

    Rectangle {
        objectName: "cpn_ff"
        anchors.fill: parent
        visible: root.containsPress
        color: Qt.alpha(Theme.halo, 0.14)
    }
}
