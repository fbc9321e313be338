import QtQuick
import Marivend.Kit

// A scroller with no bars and no background that always comes to rest on a page, by swipe or by wheel.
Flickable {
    id: root

    property int pageCount: 2
    // Pages may be narrower than the scroller, so that each shows the edge of the next.
    readonly property real pageStep: (contentWidth - width) / Math.max(1, pageCount - 1)
    // Counted from 0.
    readonly property int page: pageStep > 0 ? Math.max(0, Math.min(pageCount - 1, Math.round(contentX / pageStep))) : 0
    property int targetPage: 0

    signal settled

    function turnTo(target: int) {
        targetPage = Math.max(0, Math.min(pageCount - 1, target));
        turn.to = targetPage * pageStep;
        turn.restart();
        cancelFlick();
    }

    flickableDirection: Flickable.HorizontalFlick
    onDragStarted: turn.stop()
    onFlickStarted: turnTo(horizontalVelocity > 0 ? Math.ceil(contentX / pageStep) : Math.floor(contentX / pageStep))
    onMovementEnded: if (!turn.running) turnTo(page)
    onPageStepChanged: contentX = targetPage * pageStep

    NumberAnimation {
        id: turn

        target: root
        property: "contentX"
        duration: Theme.gentle
        easing.type: Easing.OutCubic
        onFinished: root.settled()
    }
    MouseArea {
        parent: root
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            if (!turn.running)
                root.turnTo(root.page + (wheel.angleDelta.x + wheel.angleDelta.y < 0 ? 1 : -1));
        }
    }
}
