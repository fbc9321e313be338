import QtQuick
import Marivend.Kit

// The gold button beside an input.
SkinnedButton {
    skin: Skins.btnSkin6
}
