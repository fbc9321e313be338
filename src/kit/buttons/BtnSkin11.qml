import QtQuick
import Marivend.Kit

// A tall ivory key that turns gold while `downState` holds it in.
SkinnedButton {
    skin: Skins.btnSkin11
    face: sunk ? Theme.goldButton : skin.face
}
