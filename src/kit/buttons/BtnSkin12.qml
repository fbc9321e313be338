import QtQuick
import Marivend.Kit

// The wide gold button of a top bar, which makes no sound.
SkinnedButton {
    skin: Skins.btnSkin12
}
