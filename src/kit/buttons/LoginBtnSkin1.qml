import QtQuick
import Marivend.Kit

// The main button under the night sky.
SkinnedButton {
    skin: Skins.loginBtnSkin1
}
