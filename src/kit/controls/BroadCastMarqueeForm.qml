import QtQuick
import Marivend.Kit

// The notice strip of a room.
Plate {
    id: root

    required property BroadCastMarquee marquee

    implicitHeight: 36
    fill: [Theme.strip]
    radius: height / 2
    Component.onCompleted: {
        marquee.setFontFamily(Theme.sans);
        marquee.setFontSize(Theme.captionSize);
        marquee.setColor(Theme.text);
        marquee.setWidth(track.width);
    }

    Icon {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 28
        icon: "speaker"
        tint: Theme.hairline
    }
    Item {
        id: track

        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 52; rightMargin: 14 }
        height: root.marquee.height
        clip: true
        onWidthChanged: root.marquee.setWidth(width)

        MyLabel {
            objectName: "lbl_notice"
            x: root.marquee.x
            height: parent.height
            text: root.marquee.text
            font: root.marquee.font
            color: root.marquee.color
            dropAlpha: 0
        }
    }
}
