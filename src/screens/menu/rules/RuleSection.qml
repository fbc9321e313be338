import QtQuick
import Marivend.Kit
import Marivend.Menu

// A sheet with a heading on a lacquer plaque, and the children under it.
Sheet {
    id: root

    property alias title: heading.text
    default property alias content: body.data

    width: parent?.width ?? 0
    height: body.y + body.height + 32

    children: [
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: heading.implicitWidth + 72
            height: 60
            fill: Theme.lacquer
            rim: Theme.gold
            radius: 12
            notched: true

            MyLabel {
                id: heading

                anchors { centerIn: parent; verticalCenterOffset: -2 }
                color: Theme.state
                font { family: Theme.serif; pixelSize: Theme.labelSize; bold: true; letterSpacing: 2 }
                Accessible.role: Accessible.Heading
            }
            Art { x: -90; y: 12; width: 80; height: 36; name: "ornament/cloud"; tint: Theme.softInk }
            Art { x: parent.width + 10; y: 12; width: 80; height: 36; name: "ornament/cloud"; tint: Theme.softInk; mirror: true }
        },
        Column {
            id: body

            x: 28
            y: 98
            width: root.width - 2 * x
            spacing: 14
        }
    ]
}
