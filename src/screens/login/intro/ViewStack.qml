pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// The pager of the intro: its pages side by side, each scaled to its width.
ViewStackSkin {
    id: root

    property list<Component> pages

    pageCount: pages.length
    contentWidth: pageCount * width

    Repeater {
        model: root.pageCount

        AutoHeightLoader {
            required property int index

            x: index * root.width
            y: Math.round((root.height - height) / 2)
            width: root.width
            source: root.pages[index]
        }
    }
}
