import QtQuick
import Marivend.Kit

// The large button of dialogs and forms: red to confirm, jade when `secondary`.
SkinnedButton {
    property bool secondary: false

    skin: Skins.btnSkin1
    face: secondary ? Theme.jade : skin.face
    font.letterSpacing: text.length === 2 ? 6 : 0
}
