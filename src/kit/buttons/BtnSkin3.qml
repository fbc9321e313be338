import QtQuick
import Marivend.Kit

// The gold back button of the top bar.
SkinnedButton {
    skin: Skins.btnSkin3
}
