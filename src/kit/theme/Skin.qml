import QtQuick

// One row of the table in Skins.
QtObject {
    property var face
    property real radius
    property color textColor
    property color pressedTextColor: textColor
    property int textSize
    property real labelAlpha: 0.8

    property real minimumWidth: 0
    property real height: 56
    // Whether a tall label makes the button higher than `height`.
    property bool grows: false
    // Left, right, top, bottom.
    property var paddings: [16, 16, 4, 8]
    // The label's own room on each side, for a skin whose paddings would let a long caption touch the rim.
    property real gutter: 0

    // The label's shadows as 0xRRGGBB; 0 for none.
    property int outerShadow: 0
    property int pressedOuterShadow: outerShadow
    property int innerShadow: 0
    // A dark copy of the label, above it while the button is up and below it otherwise.
    property bool shadowCopy: false
    property bool clicks: true
}
