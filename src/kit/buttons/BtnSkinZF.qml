import QtQuick
import Marivend.Kit

// The plus and minus buttons of a stepper.
SkinnedButton {
    skin: Skins.btnSkinZF
}
