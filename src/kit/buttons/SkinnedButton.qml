import QtQuick
import QtQuick.Templates as T
import Marivend.Kit

// Every push button: a plate and a caption, by one row of Skins. Screens use the named ones, such as BtnSkin1.
T.Button {
    id: root

    required property Skin skin
    property var face: skin.face
    property color textColor: looksUp ? skin.textColor : skin.pressedTextColor
    // One of assets/art/icons, shown in the middle in place of a caption.
    property string glyph
    property int textAlignment: Text.AlignHCenter
    // Keeps the button pressed in.
    property bool downState: false

    readonly property bool sunk: down || downState
    readonly property bool looksUp: enabled && !sunk
    readonly property real shadowDepth: skin.height < 60 ? 3 : 4
    // How far the face has gone down into its shadow.
    readonly property real travel: sunk ? shadowDepth - 1 : 0

    // Every state but "up" is heard, also the one that the button starts in.
    function playClick() {
        if (!looksUp && skin.clicks)
            Ui.playButton();
    }

    implicitWidth: Math.max(skin.minimumWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(skin.height, skin.grows ? implicitContentHeight + topPadding + bottomPadding : 0)
    leftPadding: skin.paddings[0]
    rightPadding: skin.paddings[1]
    topPadding: skin.paddings[2]
    bottomPadding: skin.paddings[3]
    topInset: travel
    font { family: Theme.sans; pixelSize: skin.textSize; bold: true }
    focusPolicy: Qt.NoFocus
    hoverEnabled: false
    Accessible.name: text

    onDownChanged: if (downState) playClick()
    // Only from here on, as `looksUp` may flicker while the first bindings settle.
    Component.onCompleted: {
        playClick();
        looksUpChanged.connect(playClick);
    }

    background: Plate {
        fill: !root.enabled ? Theme.disabled : root.sunk ? root.face.map(color => Qt.tint(color, Theme.pressed)) : root.face
        rim: root.enabled ? Theme.gold : Theme.disabled
        rimWidth: root.skin.height < 60 ? 2 : 2.5
        radius: root.skin.radius
        gloss: root.looksUp
        shadow: root.shadowDepth - root.travel
    }
    contentItem: SkinLabel {
        skin: root.skin
        pressed: !root.looksUp
        text: root.glyph === "" ? root.text : ""
        font: root.font
        color: root.enabled ? root.textColor : "white"
        // The spacing also follows the last letter, which would push the caption off centre.
        leftPadding: root.skin.gutter + root.font.letterSpacing
        rightPadding: root.skin.gutter
        horizontalAlignment: root.textAlignment
        transform: Translate { y: root.travel - 1 }
    }

    Icon {
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - root.shadowDepth - height) / 2) + root.travel
        size: Math.round(root.height * 0.56)
        icon: root.glyph
        tint: root.enabled ? root.textColor : "white"
    }
}
