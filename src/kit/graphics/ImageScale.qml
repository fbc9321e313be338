import QtQuick

// One picture in an area of any size.
Item {
    id: root

    // An empty source leaves the last picture in place.
    property url source
    // "tile"; "stretch" by nine slices; "lrStretch" or "tbStretch" by three; anything else for the natural size.
    property string type: "none"
    // 0xRRGGBB under a picture of natural size; 0 for no fill.
    property int backGroundColor: 0
    property real scale9GridAll: 5
    property real scale9GridTop: scale9GridAll
    property real scale9GridBottom: scale9GridAll
    property real scale9GridLeft: scale9GridAll
    property real scale9GridRight: scale9GridAll

    readonly property bool tiled: type === "tile"
    readonly property bool across: type === "stretch" || type === "lrStretch"
    readonly property bool down: type === "stretch" || type === "tbStretch"
    readonly property bool sliced: across || down

    clip: sliced
    onSourceChanged: if (String(source) !== "") picture.source = source

    Rectangle {
        anchors.fill: parent
        visible: !root.sliced && !root.tiled && root.backGroundColor !== 0
        color: "#" + root.backGroundColor.toString(16).padStart(6, "0")
    }
    Image {
        id: picture

        width: root.tiled ? root.width : undefined
        height: root.tiled ? root.height : undefined
        visible: !root.sliced
        fillMode: root.tiled ? Image.Tile : Image.Pad
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
        smooth: !root.tiled
    }
    BorderImage {
        width: root.across ? Math.floor(root.width) : implicitWidth
        height: root.down ? Math.floor(root.height) : implicitHeight
        // Nine slices need all four insets.
        visible: root.type === "stretch" ? Math.min(border.left, border.right, border.top, border.bottom) > 0 : root.sliced
        source: picture.source
        border {
            left: root.across ? root.scale9GridLeft : 0
            right: root.across ? root.scale9GridRight : 0
            top: root.down ? root.scale9GridTop : 0
            bottom: root.down ? root.scale9GridBottom : 0
        }
    }
}
