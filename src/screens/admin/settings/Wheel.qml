pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Marivend.Kit

// An endless wheel of texts. It is dragged or flicked, and a tap on a text turns that one to the middle.
T.Tumbler {
    id: root

    // Where the owner wants the wheel to stand; it follows `turned`.
    required property int selectedIndex
    readonly property real cellHeight: height / visibleItemCount
    property bool ready: false

    signal turned(int index)

    function follow() {
        if (currentIndex !== selectedIndex)
            positionViewAtIndex(selectedIndex, T.Tumbler.Center);
    }

    implicitWidth: 92
    implicitHeight: 260
    visibleItemCount: 5
    wrap: true
    Accessible.role: Accessible.SpinBox
    Accessible.onIncreaseAction: currentIndex = (currentIndex + 1) % count
    Accessible.onDecreaseAction: currentIndex = (currentIndex + count - 1) % count
    onSelectedIndexChanged: if (ready) follow()
    onCurrentIndexChanged: if (ready) turned(currentIndex)
    Component.onCompleted: {
        follow();
        ready = true;
    }

    delegate: InkLabel {
        id: cell

        required property int index
        required property string modelData
        readonly property real distance: Math.abs(T.Tumbler.displacement)

        text: modelData
        color: distance < 0.5 ? Theme.goldCaption : Theme.soft
        opacity: Math.max(0, 1 - distance * 0.32)
        scale: 1 - Math.min(distance, 3) * 0.12
        font { pixelSize: Theme.titleSize; bold: true }
        horizontalAlignment: Text.AlignHCenter

        MouseArea {
            anchors.fill: parent
            onClicked: root.currentIndex = cell.index
        }
    }
    contentItem: PathView {
        clip: true
        model: root.model
        delegate: root.delegate
        pathItemCount: root.visibleItemCount + 1
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightMoveDuration: Theme.gentle
        snapMode: PathView.SnapToItem
        dragMargin: width / 2
        path: Path {
            startX: root.width / 2
            startY: -root.cellHeight / 2

            PathLine { x: root.width / 2; y: root.height + root.cellHeight / 2 }
        }
    }
}
