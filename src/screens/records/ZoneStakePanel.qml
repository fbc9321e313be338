pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marivend.Kit
import Marivend.Records

// ZoneStakes three abreast under a heading. The zones that were staked on are ivory; the rest stay in the dark.
Well {
    id: root

    property alias title: heading.text
    required property RowModel zones

    fill: [Theme.rowA]
    Layout.fillWidth: true
    Layout.fillHeight: true

    WellHead {
        id: header

        height: 48

        MyLabel {
            id: heading

            anchors.centerIn: parent
            color: Theme.state
            font { pixelSize: Theme.buttonSize; bold: true }
        }
    }
    Grid {
        id: grid

        readonly property int lines: Math.ceil(root.zones.count / columns)

        anchors { fill: parent; margins: 10; topMargin: header.height + 10 }
        columns: 3
        spacing: Theme.gap

        Repeater {
            model: root.zones

            ZoneStakeTile {
                width: Math.floor((grid.width + grid.spacing) / grid.columns) - grid.spacing
                height: Math.floor((grid.height + grid.spacing) / grid.lines) - grid.spacing
            }
        }
    }
}
