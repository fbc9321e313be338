pragma ComponentBehavior: Bound
import QtQuick
import Marivend.Kit
import Marivend.Login

PhoneView {
    id: root

    required property TipsView view

    objectName: "TipsView"

    ViewStack {
        id: pager

        objectName: "vs"
        anchors { fill: parent; topMargin: 150 }
        pages: [
            Component { FacesPage {} },
            Component { BettingPage {} },
            Component { BankerPage { onStartRequested: root.view.finish() } }
        ]
        onSettled: root.view.settleAt(contentX / width)
    }
    MyLabel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: dots.top; bottomMargin: 8 }
        visible: pager.page < root.view.totalPage - 1
        text: "向左滑动"
        color: Theme.skyText
        font.pixelSize: Theme.captionSize
    }
    PageDots {
        id: dots

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        pager: pager
        size: 12
    }
}
