pragma Singleton
import QtQuick
import Marivend.Kit

// The looks of the push buttons and the bar buttons.
QtObject {
    component Gold: Skin {
        face: Theme.goldButton
        radius: Theme.radius
        textColor: Theme.goldCaption
        textSize: Theme.buttonSize
    }
    component Engraved: Gold {
        outerShadow: 0xDBD9A0
        innerShadow: 0x590101
    }
    component Gleaming: Gold {
        outerShadow: 0xFFF3D3
        innerShadow: 0x590101
    }
    component Sky: Gold {
        textColor: Theme.skyText
        pressedTextColor: "#B8E3F2"
        textSize: 34
        height: 84
        outerShadow: 0x2D4762
        pressedOuterShadow: 0xB8E3F2
    }

    readonly property Skin btnSkin1: Engraved { face: Theme.red; textColor: "white"; textSize: 32; minimumWidth: 144; height: 80; paddings: [5, 5, 4, 10] }
    readonly property Skin btnSkin2: Gleaming { minimumWidth: 88; paddings: [10, 12, 5, 6] }
    readonly property Skin btnSkin3: Gleaming { minimumWidth: 100; height: 60; paddings: [25, 15, 4, 6] }
    readonly property Skin btnSkin4: Engraved { face: Theme.ivory; textColor: Theme.ink; outerShadow: 0xE4C67F; minimumWidth: 58; height: 58; paddings: [7, 25, 4, 6] }
    readonly property Skin btnSkin5: Gleaming { face: Theme.ivory; textColor: Theme.ink; textSize: 26; innerShadow: 0x333333; minimumWidth: 88; paddings: [15, 15, 4, 6] }
    readonly property Skin btnSkin6: Engraved { textSize: 26; minimumWidth: 108; height: 68; paddings: [5, 5, 4, 6]; gutter: 6 }
    readonly property Skin btnSkin7: Engraved { radius: Theme.smallRadius; textSize: 22; minimumWidth: 70; height: 42; paddings: [15, 10, 13, 15] }
    readonly property Skin btnSkin8: Engraved { face: Theme.ivory; textColor: Theme.ink; textSize: 26; minimumWidth: 130; height: 52; grows: true; paddings: [5, 5, 5, 6]; gutter: 6 }
    readonly property Skin btnSkin9: Gold { face: Theme.jade; textColor: Theme.text; textSize: 26; labelAlpha: 1; shadowCopy: true; minimumWidth: 126; paddings: [5, 5, 13, 15] }
    readonly property Skin btnSkin11: Engraved { face: Theme.ivory; textColor: Theme.ink; minimumWidth: 130; height: 88; paddings: [0, 0, 4, 4] }
    readonly property Skin btnSkin12: Gold { textSize: 26; labelAlpha: 1; clicks: false; minimumWidth: 135; height: 59; paddings: [2, 2, 4, 10] }
    readonly property Skin btnSkinZF: Gold { radius: Theme.smallRadius; labelAlpha: 1; clicks: false; minimumWidth: 52; height: 52; paddings: [1, 1, 1, 1] }
    readonly property Skin loginBtnSkin1: Sky { face: Theme.azure }
    readonly property Skin loginBtnSkin2: Sky { face: Theme.navy }

    readonly property Skin buttonTopBarButtonSkin: Gleaming { clicks: false; minimumWidth: 108; height: 70 }
    readonly property Skin buttonBarButtonSkin: Gleaming { textSize: 22; clicks: false; minimumWidth: 118; height: 88 }
    readonly property Skin buttonBarButtonSkin2: Gold { face: Theme.red; textColor: Theme.text; textSize: 30; labelAlpha: 1; shadowCopy: true; clicks: false; minimumWidth: 144; height: 80; paddings: [5, 5, 2, 5] }
}
