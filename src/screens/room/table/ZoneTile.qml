pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

// The ivory tile of one zone, on either table; its children are its pictures and its amount.
Item {
    id: root

    // The roles of Zone.
    required property int index
    required property int code
    required property string name
    required property var faces
    required property string amount
    required property bool lit

    required property ZoneBoard board
    property real radius: Theme.smallRadius
    property bool hairline: false
    readonly property bool shines: lit && board.showsLights
    // The colour in which the first face is cut.
    readonly property color hue: [Theme.faceRed, Theme.faceGreen, Theme.faceGreen, Theme.faceBlue, Theme.faceRed, Theme.faceBlue][faces[0] - 1]

    objectName: "zone" + code
    z: lit ? 1 : 0
    Accessible.role: Accessible.Button
    Accessible.name: name + " " + amount

    IvoryTile {
        anchors.fill: parent
        radius: root.radius
        hairline: root.hairline ? Qt.alpha(Theme.ivoryLine, 0.8) : "transparent"
        shadow: 3
    }
    Lazy {
        active: root.lit
        visible: root.shines

        Item {
            width: root.width
            height: root.height - 3

            Plate {
                anchors { fill: parent; margins: -7 }
                radius: root.radius + 7
                fill: [Qt.alpha(Theme.halo, 0.6)]
                rim: [Qt.alpha(Theme.halo, 0.2)]
                rimWidth: 7
            }
            Plate {
                anchors.fill: parent
                radius: root.radius
                fill: Theme.win
                radial: true
                rim: [Theme.win[0]]
            }
            Art {
                anchors { fill: parent; margins: 2 }
                name: "ornament/rays"
            }
            Plate {
                anchors { fill: parent; margins: root.hairline ? 8 : 4 }
                radius: root.hairline ? 9 : root.radius - 4
                notched: root.hairline
                rim: [Theme.faceRed]
                rimWidth: 2
            }
        }
    }
}
