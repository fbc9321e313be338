import QtQuick
import Marivend.Kit

// The second button under the night sky.
SkinnedButton {
    skin: Skins.loginBtnSkin2
}
