import QtQuick
import Marivend.Kit

// A gilded title, with a cloud on each side while there is room for them.
Item {
    id: root

    property alias text: words.text
    readonly property bool showsClouds: words.implicitWidth + 2 * (80 + Theme.gap) <= width

    implicitHeight: words.implicitHeight

    GildedText {
        id: words

        objectName: "lbl_title"
        x: Math.round((root.width - width) / 2)
        width: Math.min(implicitWidth, root.width)
        font { family: Theme.serif; pixelSize: Theme.titleSize; bold: true; letterSpacing: 3 }
        ink: Theme.goldInk
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Cloud { x: words.x - width - Theme.gap; visible: root.showsClouds }
    Cloud { x: words.x + words.width + Theme.gap; visible: root.showsClouds; mirror: true }

    component Cloud: Art {
        name: "ornament/cloud"
        y: 8
        width: 80
        height: 36
    }
}
