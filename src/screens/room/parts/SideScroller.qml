import QtQuick

// A list that scrolls sideways, by finger or by either axis of the wheel.
ListView {
    id: root

    readonly property real position: contentX - originX
    readonly property real lastPosition: Math.max(0, contentWidth - width)

    // The user has begun to scroll.
    signal scrolled

    function scrollTo(target: real) {
        contentX = originX + Math.max(0, Math.min(lastPosition, target));
    }

    orientation: ListView.Horizontal
    clip: true
    currentIndex: -1
    onDragStarted: scrolled()

    MouseArea {
        parent: root
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            root.scrollTo(root.position - (wheel.angleDelta.x + wheel.angleDelta.y) * 0.75);
            root.scrolled();
        }
    }
}
