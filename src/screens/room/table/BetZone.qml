pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Room

// The panel of the six faces and the panel of the fifteen pairs, swiped between. Each shows the other's edge.
Item {
    id: root

    required property Table table
    readonly property real panelWidth: width - 36
    readonly property real tilesHeight: height - 42

    ViewStackSkin {
        id: scroller

        objectName: "con_scroller"
        anchors.fill: parent
        contentWidth: 2 * root.panelWidth + 6

        Item {
            objectName: "cpn_zone"
            width: root.panelWidth
            height: root.height

            Repeater {
                model: root.table.zones.faceZones

                StakeZone {
                    table: root.table
                    x: 6 + index % 3 * (width + 7)
                    y: 4 + Math.floor(index / 3) * (height + 4)
                    width: Math.floor((root.panelWidth - 25) / 3)
                    height: Math.floor((root.tilesHeight - 8) / 2)
                }
            }
            Odds { objectName: "lbl_qianOdds"; x: 18; text: root.table.faceOdds; visible: root.table.showsOdds }
        }
        Item {
            objectName: "cpn_zone2"
            x: root.panelWidth
            width: root.panelWidth
            height: root.height

            Repeater {
                model: root.table.zones.pairZones

                StakeZone {
                    table: root.table
                    x: 5 + index % 5 * (width + 6)
                    y: 4 + Math.floor(index / 5) * (height + 3)
                    width: Math.floor((root.panelWidth - 29) / 5)
                    height: Math.floor((root.tilesHeight - 9) / 3)
                }
            }
            Odds { objectName: "lbl_cOdds"; x: -12; text: root.table.pairOdds; visible: root.table.showsOdds }
        }
    }
    PageDots {
        anchors { right: parent.right; rightMargin: 32; bottom: parent.bottom; bottomMargin: 15 }
        pager: scroller
    }

    component Odds: MyLabel {
        y: parent.height - 42
        width: parent.width
        height: 42
        leftPadding: 70
        rightPadding: 70
        color: Theme.state
        font { pixelSize: Theme.bodySize; bold: true }
        horizontalAlignment: Text.AlignHCenter
    }
}
