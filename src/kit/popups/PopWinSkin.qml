import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// The panel of dialogs and message boxes: a lacquer head with the title over an ivory body.
// Its children stand in a column, and it is as high as they need.
Item {
    id: root

    default property alias content: column.data
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias spacing: column.spacing
    property real bodyPadding: 40

    width: 576
    height: column.y + column.height + 44
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    children: [
        IvoryTile {
            anchors.fill: parent
            radius: Theme.dialogRadius
            rimWidth: 4
            shadow: 8
        },
        LacquerBar {
            x: 4
            y: 4
            width: root.width - 8
            height: 80
            radius: Theme.dialogRadius - 4

            Title {
                id: heading

                x: Theme.padding
                y: 6
                width: parent.width - 2 * x
            }
        },
        Plate {
            anchors { fill: parent; margins: 15; topMargin: 94; bottomMargin: 23 }
            hairline: Theme.ivoryLine
            hairlineInset: 1
        },
        ColumnLayout {
            id: column

            x: root.bodyPadding
            y: 118
            width: root.width - 2 * x
            spacing: 14
        }
    ]
}
