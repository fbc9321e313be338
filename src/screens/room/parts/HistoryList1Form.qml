import QtQuick
import Marivend.Kit
import Marivend.Room

Item {
    id: root

    required property HistoryList1 history

    height: 200
    Accessible.role: Accessible.List
    Accessible.name: "开奖记录"

    Well { anchors.fill: parent }
    MyLabel {
        x: 14
        height: 34
        text: "开奖记录"
        color: Theme.state
        font { pixelSize: 20; bold: true }
        dropAlpha: 0
    }
    MyLabel {
        anchors { right: parent.right; rightMargin: 14 }
        height: 34
        text: root.history.expanded ? "双击收起" : "双击展开"
        color: Theme.soft
        font.pixelSize: 17
        dropAlpha: 0
    }
    SideScroller {
        id: scroller

        readonly property real distanceFromEnd: lastPosition - position
        property real lastWidth: width

        objectName: "cpn_srl"
        x: 5
        y: 34
        width: root.width - 10
        height: 160
        model: root.history.rounds
        cacheBuffer: 0
        delegate: HistoryItem { y: 1 }
        onDistanceFromEndChanged: root.history.setDistanceFromEnd(distanceFromEnd)
        // The strip widens toward the older rounds.
        onWidthChanged: {
            scrollTo(position + lastWidth - width);
            lastWidth = width;
        }
        Component.onCompleted: lastWidth = width

        TapHandler { onDoubleTapped: root.history.toggleExpanded() }
    }
    MouseArea {
        width: root.width
        height: scroller.y
        onDoubleClicked: root.history.toggleExpanded()
    }
    Connections {
        function onScrollRequested(distanceFromEnd) {
            scroller.positionViewAtEnd();
            scroller.scrollTo(scroller.lastPosition - distanceFromEnd);
        }

        target: root.history
    }
}
