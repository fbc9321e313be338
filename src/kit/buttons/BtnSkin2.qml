import QtQuick
import Marivend.Kit

// The gold button of a bar.
SkinnedButton {
    skin: Skins.btnSkin2
}
