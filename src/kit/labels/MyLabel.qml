import QtQuick
import Marivend.Kit

// All text but RichHtmlText's goes through here, and is never read as markup.
// Given a width, a single line shrinks and then elides; set `wrapMode` for several lines.
Text {
    id: root

    property color dropColor: "black"
    // 0 for no shadow.
    property real dropAlpha: 1
    property real dropOffset: -2

    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: Theme.labelSize
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(font.pixelSize, Math.max(Theme.smallestSize, font.pixelSize * 0.6))
    maximumLineCount: wrapMode === Text.NoWrap ? 1 : 1000
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    // A hard copy at less than half strength passes for a blurred one.
    Text {
        y: root.dropOffset
        z: -1
        width: root.width
        height: root.height
        visible: root.dropAlpha > 0
        text: root.dropAlpha > 0 ? root.text : ""
        textFormat: root.textFormat
        // Not `opacity`, which takes text off the software renderer's fast path.
        color: Qt.alpha(root.dropColor, root.dropColor.a * root.dropAlpha * 0.4)
        font: root.font
        fontSizeMode: root.fontSizeMode
        minimumPixelSize: root.minimumPixelSize
        maximumLineCount: root.maximumLineCount
        elide: root.elide
        wrapMode: root.wrapMode
        lineHeight: root.lineHeight
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: root.verticalAlignment
        leftPadding: root.leftPadding
        rightPadding: root.rightPadding
        topPadding: root.topPadding
        bottomPadding: root.bottomPadding
        Accessible.ignored: true
    }
}
