import QtQuick
import Marivend.Kit

// A thin gold mark that tells how far a list has been scrolled. Anchor it along the list's right edge.
Item {
    id: root

    required property Flickable flickable
    readonly property real travel: Math.max(1, flickable.contentHeight - flickable.height)

    width: 8
    visible: flickable.contentHeight > flickable.height + 1

    Rectangle {
        x: 1
        y: 4 + (root.height - height - 8) * Math.max(0, Math.min(1, (root.flickable.contentY - root.flickable.originY) / root.travel))
        width: 4
        height: Math.max(36, root.height * root.flickable.height / (root.flickable.height + root.travel) - 8)
        radius: 2
        color: Theme.hairline
        opacity: root.flickable.moving ? 0.9 : 0.35
    }
}
