import QtQuick
import Marivend.Kit

// The smallest gold button.
SkinnedButton {
    skin: Skins.btnSkin7
}
