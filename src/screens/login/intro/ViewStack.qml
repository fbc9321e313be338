pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit

// The pager of the intro: its pages side by side, each as large as fits.
ViewStackSkin {
    id: root

    property list<Component> pages

    pageCount: pages.length
    contentWidth: pageCount * width

    Repeater {
        model: root.pageCount

        AutoHeightLoader {
            required property int index

            x: index * root.width + Math.round((root.width - width) / 2)
            y: Math.round((root.height - height) / 2)
            // A wider canvas is no taller, so a page scaled up to it would lose its foot.
            width: Math.min(root.width, 640)
            source: root.pages[index]
        }
    }
}
