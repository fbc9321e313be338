import QtQuick
import Marivend.Kit

// An ivory button that grows with its caption.
SkinnedButton {
    skin: Skins.btnSkin8
}
