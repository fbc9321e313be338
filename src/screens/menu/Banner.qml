import QtQuick
import QtQuick.Layouts
import Marivend.Kit

// The head of a page: a picture in a golden medallion, a heading, and a line under it.
LacquerPanel {
    id: root

    // One of assets/art.
    property alias picture: art.name
    property alias heading: headingLabel.text
    property alias headingName: headingLabel.objectName
    property alias note: noteLabel.text
    // The room that the words leave on the right, for further children.
    property real trailingWidth: 0
    // Off where a child takes the corner.
    property alias hasCloud: cloud.visible

    implicitHeight: 168
    Layout.fillWidth: true

    TiledArt {
        x: 22
        y: root.height - 28
        width: root.width - 2 * x
        height: 14
        name: "ornament/fret"
        opacity: 0.22
    }
    Art {
        id: cloud

        x: root.width - width - 22
        y: 18
        width: 80
        height: 36
        name: "ornament/cloud"
        mirror: true
    }
    Plate {
        id: medallion

        x: 26
        y: Math.round((root.height - height) / 2) - 4
        width: Math.min(148, root.height - 48)
        height: width
        radius: width / 2
        fill: Theme.win
        radial: true
        rim: Theme.gold
        rimWidth: 4

        Art { anchors { fill: parent; margins: 4 } name: "ornament/rays" }
        Art { id: art; anchors { fill: parent; margins: Math.round(medallion.width * 0.14) } }
    }
    Column {
        anchors { left: medallion.right; right: parent.right; verticalCenter: medallion.verticalCenter }
        anchors { leftMargin: 22; rightMargin: 24 + root.trailingWidth }

        MyLabel {
            id: headingLabel

            width: parent.width
            height: 54
            color: Theme.state
            font { family: Theme.serif; pixelSize: Theme.titleSize; bold: true }
        }
        MyLabel {
            id: noteLabel

            width: parent.width
            color: Theme.softOnLacquer
            font.pixelSize: Theme.captionSize
            wrapMode: Text.Wrap
        }
    }
}
