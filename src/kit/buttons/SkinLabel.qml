import QtQuick
import Marivend.Kit

// A button's caption with its skin's shadows, which turn round while the button is not up.
MyLabel {
    id: root

    required property Skin skin
    property bool pressed: false
    readonly property var shadows: pressed ? ButtonShadow.shadowFilterDown(skin.pressedOuterShadow, skin.innerShadow)
                                           : ButtonShadow.shadowFilterUp(skin.outerShadow, skin.innerShadow)

    color: pressed ? skin.pressedTextColor : skin.textColor
    opacity: skin.labelAlpha
    font.pixelSize: skin.textSize
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    dropColor: skin.shadowCopy ? "black" : shadows.outer
    dropAlpha: skin.shadowCopy ? 1 : skin.outerShadow !== 0 ? 0.5 : 0
    dropOffset: (skin.shadowCopy ? -2 : 2) * shadows.direction
    // An inner shadow darkens the edge that faces the light.
    style: skin.innerShadow === 0 ? Text.Normal : pressed ? Text.Raised : Text.Sunken
    styleColor: Qt.alpha(shadows.inner, 0.35)
    Accessible.ignored: true

    // A light caption is inked twice, or a dark face would shine through and turn it pink or grey.
    MyLabel {
        anchors.fill: parent
        visible: root.opacity < 1 && root.color.hslLightness > 0.75
        text: visible ? root.text : ""
        color: root.color
        font: root.font
        dropAlpha: 0
        horizontalAlignment: root.horizontalAlignment
        leftPadding: root.leftPadding
        rightPadding: root.rightPadding
        Accessible.ignored: true
    }
}
