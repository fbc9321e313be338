import QtQuick
import Marivend.Kit
import Marivend.Menu

// The tabs of the rules, and the chosen page in a scroller.
ViewFrame {
    id: root

    required property HelpView view
    property alias captions: tabs.captions
    // One for each caption.
    property list<Component> pages

    page: view
    title: "游戏规则"

    TopButtonBarSkin {
        id: tabs

        objectName: "cpn_topBtnBar"
        width: parent.width
        selectedIndex: root.view.selectedIndex
        onSelectRequested: index => root.view.select(index)
        onSelectedIndexChanged: {
            scroller.cancelFlick();
            scroller.contentY = 0;
        }
    }
    Flickable {
        id: scroller

        objectName: "sc"
        anchors { fill: parent; topMargin: tabs.height + 10 }
        contentHeight: loader.height
        clip: true
        boundsBehavior: Flickable.DragOverBounds

        AutoHeightLoader {
            id: loader

            objectName: "content"
            width: scroller.width
            source: root.pages[root.view.selectedIndex] ?? null
        }
    }
    ScrollMark {
        anchors { top: scroller.top; bottom: scroller.bottom; left: scroller.right }
        flickable: scroller
    }
}
