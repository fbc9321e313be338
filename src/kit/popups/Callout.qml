import QtQuick
import Marivend.Kit

// A bubble of advice with an arrow to what it speaks of. It takes no taps.
// It stands at `place`, or as near to it as keeps it off the target and within its parent.
Item {
    id: root

    property alias title: heading.text
    property alias text: body.text
    // Small print after the title and at the foot.
    property alias count: counter.text
    property alias prompt: footer.text
    // Both in the parent's units. An empty target gets no arrow.
    property point place
    property rect target
    // Jade in place of ivory, to stand out inside a dialog.
    property bool inDialog: false
    property real margin: Theme.margin

    readonly property bool points: target.width > 0
    readonly property real shortestArrow: 44
    readonly property real cornerRoom: 44
    readonly property real aim: target.x + target.width / 2
    // The nearest that it can stand on either side of the target.
    readonly property real yAbove: target.y - shortestArrow - height
    readonly property real yBelow: target.y + target.height + shortestArrow
    readonly property real lastY: parent.height - margin - height
    readonly property bool below: yAbove < margin || (yBelow <= lastY && place.y > (yAbove + yBelow) / 2)

    function clamp(value: real, least: real, greatest: real): real {
        return Math.round(Math.max(least, Math.min(value, greatest)));
    }

    x: clamp(points ? clamp(place.x, aim + cornerRoom - width, aim - cornerRoom) : place.x, margin, parent.width - margin - width)
    y: clamp(!points ? place.y : below ? Math.max(place.y, yBelow) : Math.min(place.y, yAbove), margin, lastY)
    width: 420
    height: body.y + body.height + (prompt === "" ? 24 : 54)
    Accessible.role: Accessible.ToolTip
    Accessible.name: title + " " + text

    Item {
        id: arrow

        objectName: "arrow"
        x: Math.round(root.aim - root.x - width / 2)
        y: root.below ? root.target.y + root.target.height + 4 - root.y : root.height - 8
        width: 40
        height: root.below ? 4 - y : root.target.y - 4 - root.y - y
        visible: root.points
        rotation: root.below ? 0 : 180

        Plate {
            x: (arrow.width - width) / 2
            y: 16
            width: 12
            height: arrow.height - y
            radius: 0
            fill: Theme.goldButton.slice(1)
            rim: [Theme.goldCaption]
            rimWidth: 2
        }
        Art { width: arrow.width; height: 28; name: "ornament/arrowhead" }
    }
    IvoryTile {
        anchors.fill: parent
        fill: root.inDialog ? Theme.jade : Theme.ivory
        rimWidth: 3
        radius: Theme.dialogRadius - 4
        hairline: root.inDialog ? Qt.alpha(Theme.hairline, 0.45) : Theme.ivoryLine
    }
    Art { x: body.x; y: heading.y + 14; width: 16; height: 16; name: "ornament/diamond"; tint: heading.color }
    InkLabel {
        id: heading

        x: body.x + 24
        y: 14
        height: 42
        color: root.inDialog ? Theme.state : Theme.chipFigure
        font { family: Theme.serif; pixelSize: Theme.buttonSize; bold: true; letterSpacing: 2 }
    }
    InkLabel {
        id: counter

        objectName: "lbl_count"
        anchors { right: body.right; verticalCenter: heading.verticalCenter }
        color: Theme.softInk
        font { pixelSize: 20; bold: true }
    }
    InkLabel {
        id: body

        x: 26
        y: heading.y + heading.height
        width: root.width - 2 * x
        color: root.inDialog ? Theme.text : Theme.ink
        wrapMode: Text.Wrap
        font.pixelSize: 24
    }
    InkLabel {
        id: footer

        anchors { right: body.right; top: body.bottom; topMargin: 3 }
        color: Theme.softInk
        font.pixelSize: 20
    }
}
