import QtQuick
import Marivend.Kit

// The small jade button, for a second choice.
SkinnedButton {
    skin: Skins.btnSkin9
}
