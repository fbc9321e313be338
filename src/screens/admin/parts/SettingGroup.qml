import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// Settings that belong together: a jade head with an icon and a title, over a well in which the children stand in a column.
Well {
    id: root

    default property alias content: column.data
    property alias icon: emblem.icon
    property alias title: heading.text
    property real headHeight: 48
    // Controls at the right end of the head.
    property alias actions: actionRow.data

    implicitHeight: column.y + column.implicitHeight + 2
    Layout.fillWidth: true
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    children: [
        WellHead {
            height: root.headHeight

            Icon {
                id: emblem

                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                size: 30
                tint: Theme.state
            }
            MyLabel {
                id: heading

                x: 56
                height: parent.height - 2
                color: Theme.state
                dropOffset: 2
                font { family: Theme.serif; pixelSize: Theme.bodySize; bold: true; letterSpacing: 2 }
            }
            Art {
                x: heading.x + heading.width + Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 27
                name: "ornament/cloud"
                mirror: true
            }
            Row {
                id: actionRow

                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            }
        },
        ColumnLayout {
            id: column

            anchors { fill: parent; margins: 2; topMargin: root.headHeight + 2; leftMargin: Theme.padding; rightMargin: 12 }
            spacing: 0
        }
    ]
}
