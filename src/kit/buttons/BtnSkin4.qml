import QtQuick
import Marivend.Kit

// The ivory button of a list row, with an arrow that says it leads on.
SkinnedButton {
    id: root

    skin: Skins.btnSkin4
    textAlignment: Text.AlignRight
    rightPadding: skin.paddings[1] + 9

    Icon {
        x: root.width - 30
        y: Math.round((root.height - root.shadowDepth - height) / 2) + root.travel
        size: 24
        icon: "chevron-right"
        tint: root.enabled ? Theme.softInk : "white"
    }
}
